#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands.h"
#include "app/shell.h"
#include "app/timers.h"
#include "base/cp1251.h"
#include "item_fixtures.h"
#include "storage/last_player.h"
#include "storage/leaving.h"
#include "storage/savefile.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"

namespace rg {
namespace {

// Sends one UI action the way the host window would. Actions without form fields, such as menu
// entries, leave the map empty.
void act(World& w, std::string action, std::map<std::string, std::string> fields = {}) {
    handle_ui_action(w, {std::move(action), std::move(fields)});
}

// One way of leaving: a main-pane command ("about:close"), a command of the bottom strip
// ("strip:exit") or a shell action ("menu.vihod", the close button's "window.close"); gives the
// command's redirect.
std::optional<std::string> leave_by(World& w, const std::string& how) {
    if (how.starts_with("about:")) return route_main(w, how).redirect;
    // The six characters of "strip:" are cut off, so "strip:exit" reaches the strip router as
    // "about:exit".
    if (how.starts_with("strip:")) return route_strip(w, "about:" + how.substr(6)).redirect;
    // A shell action returns no page, so the expected redirect of the menu and tray cases is empty
    // even when the game stays open.
    act(w, how);
    return std::nullopt;
}

// Runs the navigations the game asked for, in the order it asked, as the host does; returns
// the page the bottom strip shows at the end.
std::string run_navigations(World& w, FakePlatform& platform) {
    std::string strip;
    // The size is read again on every pass and the entry is copied, because drawing a page may ask
    // for further navigations. Those are then run too, and growth of the list cannot invalidate
    // the entry in use.
    for (size_t n = 0; n < platform.navigations.size(); ++n) {
        const FakePlatform::Navigation nav = platform.navigations[n];
        RouteResult r = navigate_fully(w, nav.pane, nav.url);
        // Main-pane pages are run for their effects only. A later strip page replaces an earlier
        // one, and with no strip navigation the result stays empty.
        if (nav.pane == Pane::wb1) strip = r.page;
    }
    return strip;
}

TEST(CreationRules, TheTypedTextBecomesTheNameByTheSixRules) {
    struct Case {
        const char* typed;
        const char* name;
    };
    // The forbidden words match only as a whole and in lower case, so a capital or an added digit
    // lets them through. One to three blanks give the default name, while four are kept here and
    // refused later, when the character is created. The length limit counts characters, not UTF-8
    // bytes: the 16 characters of the last row lose their final letter.
    const Case cases[] = {
        {"", "Игрок"},
        {"Velmar", "Неа, не пойдёт"},
        {"velmar", "velmar"},
        {" ", "Игрок"},
        {"  ", "Игрок"},
        {"   ", "Игрок"},
        {"    ", "    "},
        {"хуй", "Игрок"},
        {"хер", "Игрок"},
        {"мутант", "Игрок"},
        {"член", "Игрок"},
        {"Хуй", "Хуй"},
        {"Хер", "Хер"},
        {"Мутант", "Мутант"},
        {"Член", "Член"},
        {"хуй1", "хуй1"},
        {"хер2", "хер2"},
        {"мутант3", "мутант3"},
        {"член4", "член4"},
        {"мутанты", "мутанты"},
        {"Богатырь", "Богатырь"},
        {"Пятнадцать букв", "Пятнадцать букв"},   // 15 characters
        {"Шестнадцать букв", "Шестнадцать бук"},  // the edit holds 15
    };
    // The typed text is printed in quotes because several rows differ only in their number of
    // blanks.
    for (const auto& c : cases) EXPECT_EQ(creation_name(c.typed), c.name) << '"' << c.typed << '"';
}

TEST(Creation, CreatingNamesTheDefaultCharacterAndEntersTheGame) {
    TestWorld t;
    t.user().credits = 7;
    on_activate(t.w());
    act(t.w(), "vhod.new");
    act(t.w(), "regpl.create", {{"name", "Velmar"}});
    EXPECT_EQ(t.user().name, "Неа, не пойдёт");
    EXPECT_EQ(t.user().credits, 7);
    using W = std::pair<Window, bool>;
    EXPECT_EQ(t.platform.windows, (std::vector<W>{{Window::vhod, true},
                                                  {Window::regpl, true},
                                                  {Window::regpl, false},
                                                  {Window::vhod, false}}));
    EXPECT_EQ(t.platform.urls(Pane::wb1), std::vector<std::string>{"about:kn"});
    EXPECT_EQ(t.platform.urls(Pane::wb), std::vector<std::string>{"about:main"});
}

TEST(Creation, ANameThatCannotBeAFileIsRefusedAndTheWindowStaysOpen) {
    // The last ones once played and then could never be saved (or saved on Linux only).
    for (const char* bad : {"../../etc", "a/b", "CON", "a:b", "x|y", "a\tb", "Вася.", " Вася",
                            "Вася ", "    ", "CONIN$", "com1", "LPT²", "nul.x", "Я?"}) {
        TestWorld t;
        t.user().name = "Игрок";
        open_window(t.w(), Window::regpl);
        t.platform.windows.clear();
        act(t.w(), "regpl.create", {{"name", bad}});
        EXPECT_EQ(t.user().name, "Игрок") << bad;
        EXPECT_TRUE(t.platform.windows.empty()) << bad;
        EXPECT_TRUE(t.platform.navigations.empty()) << bad;
        ASSERT_EQ(t.platform.boxes.size(), 1u) << bad;
        EXPECT_EQ(t.platform.boxes[0].kind, BoxKind::warning);
    }
}

TEST(Creation, TheCloseButtonReturnsToTheLogin) {
    TestWorld t;
    on_activate(t.w());
    act(t.w(), "vhod.new");
    act(t.w(), "regpl.close");
    EXPECT_EQ(t.platform.windows.back(), std::make_pair(Window::regpl, false));
    EXPECT_TRUE(t.platform.navigations.empty());
}

// The city page reads the settings (which may stop the chatter) before the strip is drawn, so
// the strip's filter picture shows the chatter as it is.
TEST(Login, TheStripShowsTheChatterStateOfTheSettingsOnEnteringTheGame) {
    struct Case {
        const char* action;
        const char* settings;
        bool chatter;
        City city = City::dedoda;  // where the saved character is
    };
    const Case cases[] = {
        {"regpl.create", "checked=1-0-0", false},
        {"regpl.create", "checked=0-2-0", true},
        {"vhod.enter", "checked=1-2-3", false},
        {"vhod.enter", "checked=0-0-0", true},
        // A character saved in CapitalCity finds its settings as well.
        {"vhod.enter", "checked=1-2-3", false, City::capital},
        {"vhod.enter", "checked=0-2-0", true, City::capital},
    };
    for (const auto& c : cases) {
        TestWorld t;
        init_timers(t.w(), 0);
        set_catalogue(t.w(), {make_item("sword1", kSlotWeapon)});
        t.user().name = "Герой";
        t.user().city = c.city;
        ASSERT_TRUE(save_game(t.w(), "Герой.rgsav"));
        t.user().city = City::dedoda;
        t.write_cp1251("main.txt", "<p>площадь</p>");
        t.write_cp1251("maincap.txt", "<p>площадь столицы</p>");
        t.write_cp1251("kn.txt", "#kuku#");
        t.write_cp1251("settings.set", c.settings);
        // The character "Герой" is created anew over its save.
        t.platform.answers.push_back(true);

        on_activate(t.w());
        if (c.action == std::string("regpl.create")) act(t.w(), "vhod.new");
        act(t.w(), c.action, {{"name", "Герой"}});
        const std::string strip = run_navigations(t.w(), t.platform);
        const std::string label = std::string(c.action) + " " + c.settings;
        EXPECT_EQ(timer_on(t.w(), TimerId::bottimer), c.chatter) << label;
        EXPECT_EQ(t.w().settings.set_avtosohr,
                  std::string(c.settings).find('2') != std::string::npos)
            << label;
        const char* picture = c.chatter ? "b___filter_off.gif" : "b___filter_on.gif";
        EXPECT_NE(strip.find(picture), std::string::npos) << label << ": " << strip;
    }
}

TEST(Shell, TheFirstActivationOpensTheLoginWindow) {
    TestWorld t;
    on_activate(t.w());
    EXPECT_EQ(t.platform.windows, (std::vector<std::pair<Window, bool>>{{Window::vhod, true}}));
}

#ifdef _WIN32
constexpr bool kCaseBlindFolders = true;
#else
constexpr bool kCaseBlindFolders = false;
#endif

// A game folder with a small catalogue and a saved character "Герой".
struct Saved : ::testing::Test {
    TestWorld t;
    void SetUp() override {
        set_catalogue(t.w(), {make_item("sword1", kSlotWeapon), make_item("helm1", kSlotHelmet)});
        save_character("Герой", City::dedoda, 0);
        t.user() = player{};
        t.user().name = "Игрок";
        t.user().invent = {empty_item()};
        t.user().inv_count = 1;
    }
    void save_character(const std::string& name, City city, int transfers) {
        player keep = t.user();
        player& u = t.user();
        u.name = name;
        u.city = city;
        u.transfer_count = transfers;
        u.credits = 42;
        give(u, t.w().catalogue[1]);
        ASSERT_TRUE(save_game(t.w(), name + ".rgsav"));
        t.user() = keep;
    }
    // The login window opens, as at the start of the game.
    void at_login() {
        on_activate(t.w());
        t.platform.windows.clear();
    }
    bool exists(const std::string& file) {
        return std::filesystem::exists(t.dir / path_from_utf8(file));
    }
    RouteResult run(const char* url) { return route_main(t.w(), url); }
};

TEST_F(Saved, EnteringWithASavedNameLoadsItAndLeavesTheLogin) {
    at_login();
    act(t.w(), "vhod.enter", {{"name", "Герой"}});
    EXPECT_EQ(t.w().login_name, "Герой");
    EXPECT_EQ(t.platform.urls(Pane::wb), std::vector<std::string>{"about:loadpl"});

    RouteResult r = run("about:loadpl");
    EXPECT_EQ(t.user().name, "Герой");
    EXPECT_EQ(t.user().credits, 42);
    EXPECT_EQ(r.redirect, "about:main");
    EXPECT_TRUE(t.w().trade.sell_refresh && t.w().trade.buy_refresh);
    EXPECT_EQ(t.platform.windows.back(), std::make_pair(Window::vhod, false));
    EXPECT_EQ(t.platform.urls(Pane::wb1), std::vector<std::string>{"about:kn"});
    EXPECT_EQ(t.platform.closed, 0);
}

// The login offers the character last loaded or saved, from a file of its own beside the
// settings file, which keeps its one text.
TEST_F(Saved, TheLoginOffersTheCharacterLastLoadedOrSaved) {
    const auto noted = [&] {
        std::string bytes;
        return read_file_bytes((t.dir / "settings.login").string(), bytes) ? cp1251_to_utf8(bytes)
                                                                           : std::string("-");
    };
    t.write_cp1251("settings.set", "checked=0-2-0");
    EXPECT_EQ(last_player(t.w()), "Игрок");  // nothing played yet

    at_login();
    t.w().login_name = "Никто";  // no such save: nothing is noted
    run("about:loadpl");
    EXPECT_EQ(noted(), "-");

    t.w().login_name = "Герой";
    run("about:loadpl");
    EXPECT_EQ(noted(), "Герой");
    EXPECT_EQ(last_player(t.w()), "Герой");

    t.user().name = "Новичок";
    run("about:save");
    EXPECT_EQ(last_player(t.w()), "Новичок");

    t.platform.chosen_files.push_back("Герой.rgsav");
    run("about:load");
    EXPECT_EQ(last_player(t.w()), "Герой");

    std::string settings;
    ASSERT_TRUE(read_file_bytes((t.dir / "settings.set").string(), settings));
    EXPECT_EQ(settings, "checked=0-2-0");

    // A file that holds no name a character can have offers the default.
    for (const char* text : {"", "a/b", "..", "CON", "x\ny"}) {
        t.write_cp1251("settings.login", text);
        EXPECT_EQ(last_player(t.w()), "Игрок") << text;
    }
}

TEST_F(Saved, ACharacterInCapitalCityArrivesThere) {
    save_character("Столичный", City::capital, 0);
    at_login();
    t.w().login_name = "Столичный";
    EXPECT_EQ(run("about:loadpl").redirect, "about:maincap");
}

TEST_F(Saved, AnUnknownNameWarnsAndTheLoginStaysOpen) {
    at_login();
    for (const char* name : {"Никто", "../Герой", "", "a/b"}) {
        t.platform.boxes.clear();
        t.platform.windows.clear();
        t.w().login_name = name;
        RouteResult r = run("about:loadpl");
        ASSERT_EQ(t.platform.boxes.size(), 1u) << name;
        EXPECT_EQ(t.platform.boxes[0].text, "Файл не найден.             ");
        EXPECT_EQ(t.platform.boxes[0].title, "Zarvik by Velmar");
        EXPECT_EQ(t.platform.boxes[0].kind, BoxKind::warning);
        EXPECT_TRUE(t.platform.windows.empty()) << name;
        EXPECT_FALSE(r.redirect) << name;
        EXPECT_EQ(t.user().name, "Игрок");
    }
}

TEST_F(Saved, ADamagedSaveIsReportedAtTheLoginAndChangesNothing) {
    write_file_bytes(utf8_of(t.dir / path_from_utf8("Битый.rgsav")), "garbage");
    at_login();
    t.w().login_name = "Битый";
    RouteResult r = run("about:loadpl");
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_NE(t.platform.boxes[0].text.find("повреждён"), std::string::npos);
    EXPECT_TRUE(t.platform.windows.empty());
    EXPECT_FALSE(r.redirect);
    EXPECT_EQ(t.user().name, "Игрок");
}

TEST_F(Saved, ABlockedCharacterIsToldAndTheProgramEnds) {
    save_character("Блок", City::dedoda, 3);
    at_login();
    t.w().login_name = "Блок";
    run("about:loadpl");
    ASSERT_FALSE(t.platform.boxes.empty());
    EXPECT_EQ(t.platform.boxes[0].text, "Ваш персонаж заблокирован. =( Нефиг прокачиваться");
    EXPECT_EQ(t.platform.closed, 1);

    // Two transfers are still allowed.
    save_character("Почти", City::dedoda, 2);
    at_login();
    t.w().login_name = "Почти";
    run("about:loadpl");
    EXPECT_EQ(t.platform.closed, 1);
}

// The reproduction: "Гость.rgsav" holds a character named "Даритель" (a copy of a poorer save,
// renamed), beside the real "Даритель.rgsav" with 1,000 кр. and three items. Played, the copy
// would be saved over the real one by every save there is.
TEST(SaveFiles, ASaveHoldingAnotherCharacterIsRefusedAndTheRealOneStaysWhole) {
    const auto write_character = [](TestWorld& w, const std::string& file, double credits,
                                    int items) {
        player keep = w.user();
        w.user() = player{};
        w.user().name = "Даритель";
        w.user().credits = credits;
        for (int i = 0; i < items; ++i) give(w.user(), w.w().catalogue[1]);
        ASSERT_TRUE(save_game(w.w(), file));
        w.user() = keep;
    };
    const std::string refusal =
        "В файле \"Гость.rgsav\" сохранён персонаж \"Даритель\", а его сохранение называется "
        "\"Даритель.rgsav\". Загрузить его нельзя: персонаж сохранялся бы в чужой файл. Игра не "
        "изменилась.";
    for (const char* how : {"login", "about:load", "about:loadcap", "menu.load"}) {
        TestWorld w;
        set_catalogue(w.w(), {make_item("sword1", kSlotWeapon), make_item("helm1", kSlotHelmet)});
        write_character(w, "Даритель.rgsav", 1000, 3);
        write_character(w, "Гость.rgsav", 0, 0);
        std::string real;
        ASSERT_TRUE(read_file_bytes(utf8_of(w.dir / path_from_utf8("Даритель.rgsav")), real));
        init_timers(w.w(), 0);
        w.w().settings.set_avtosohr = true;
        w.w().settings.set_sohrmin = true;
        if (how == std::string("login")) {
            on_activate(w.w());
            w.w().login_name = "Гость";
            route_main(w.w(), "about:loadpl");
            EXPECT_TRUE(window_open(w.w(), Window::vhod));
        } else {
            w.user().name = "Играющий";
            ASSERT_TRUE(save_game(w.w(), "Играющий.rgsav"));  // in play, just saved
            w.platform.chosen_files.push_back("Гость.rgsav");
            leave_by(w.w(), how);
        }
        ASSERT_EQ(w.platform.boxes.size(), 1u) << how;
        EXPECT_EQ(w.platform.boxes[0].text, refusal) << how;
        EXPECT_EQ(w.platform.boxes[0].kind, BoxKind::warning) << how;
        EXPECT_NE(w.user().name, "Даритель") << how;
        // Every save there is: the command, the periodic one, the auto-save of leaving.
        route_main(w.w(), "about:save");
        fire_due_timers(w.w(), 1800000);
        on_close(w.w());
        std::string after;
        ASSERT_TRUE(read_file_bytes(utf8_of(w.dir / path_from_utf8("Даритель.rgsav")), after));
        EXPECT_EQ(after, real) << how;
    }
}

// A new character saves to the file of its name; where that file holds a character already
// (on Windows also under the name in other capitals), the player is asked, "Нет" preset.
TEST_F(Saved, CreatingACharacterWhoseSaveExistsAsksBeforeReplacingIt) {
    struct Case {
        const char* typed;
        bool yes;
        bool asks;
        bool created;
    };
    const Case cases[] = {
        {"Герой", false, true, false},
        {"Герой", true, true, true},
        {"Новенький", false, false, true},
        {"герой", false, kCaseBlindFolders, !kCaseBlindFolders},
        {"герой", true, kCaseBlindFolders, true},
    };
    std::string saved;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / path_from_utf8("Герой.rgsav")), saved));
    for (const auto& c : cases) {
        const std::string label = std::string(c.typed) + (c.yes ? " yes" : " no");
        t.platform = FakePlatform{};
        t.user().name = "Игрок";
        at_login();
        act(t.w(), "vhod.new");
        t.platform.answers.push_back(c.yes);
        act(t.w(), "regpl.create", {{"name", c.typed}});
        if (c.asks) {
            ASSERT_EQ(t.platform.questions.size(), 1u) << label;
            EXPECT_EQ(t.platform.questions[0].first, "Регистрация");
            EXPECT_EQ(t.platform.questions[0].second,
                      "Сохранение \"Герой.rgsav\" уже есть в папке игры. Новый персонаж \"" +
                          std::string(c.typed) +
                          "\" при первом же сохранении запишется на его место, и прежний "
                          "персонаж пропадёт. Создать нового персонажа?");
            EXPECT_EQ(t.platform.question_presets[0], Answer::no) << label;
        } else {
            EXPECT_TRUE(t.platform.questions.empty()) << label;
        }
        EXPECT_EQ(t.user().name, c.created ? c.typed : "Игрок") << label;
        // "Нет" leaves the creation window open over the login.
        EXPECT_EQ(window_open(t.w(), Window::regpl), !c.created) << label;
        EXPECT_EQ(window_open(t.w(), Window::vhod), !c.created) << label;
        std::string now;
        ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / path_from_utf8("Герой.rgsav")), now));
        EXPECT_EQ(now, saved) << label;  // creating writes nothing by itself
    }
}

// Until the login window closes, the character in play is the start-up default under the
// name "Игрок", the name of many a saved character: no save of any kind may write it.
TEST_F(Saved, NothingIsSavedWhileTheLoginWindowIsOpen) {
    save_character("Игрок", City::dedoda, 0);
    std::string saved;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / path_from_utf8("Игрок.rgsav")), saved));
    init_timers(t.w(), 0);
    t.w().settings.set_avtosohr = true;
    t.w().settings.set_sohrmin = true;
    at_login();
    EXPECT_TRUE(on_close(t.w()));
    fire_due_timers(t.w(), 1800000);
    run("about:save");
    act(t.w(), "menu.Save");
    act(t.w(), "window.close");
    std::string now;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / path_from_utf8("Игрок.rgsav")), now));
    EXPECT_EQ(now, saved);
    EXPECT_TRUE(t.platform.boxes.empty());
    // Nothing played is nothing lost: the close button leaves at once.
    EXPECT_TRUE(t.platform.questions.empty());
    EXPECT_EQ(t.platform.closed, 1);
}

TEST_F(Saved, TheSaveCommandsWriteTheFileAndReturnToTheirCity) {
    t.user().name = "Новый";
    RouteResult r = run("about:save");
    EXPECT_TRUE(exists("Новый.rgsav"));
    EXPECT_EQ(r.redirect, "about:glavn");
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, "Игра сохранена в файл Новый.rgsav");

    // The same character is saved by both commands, so the command and not the player's city picks
    // the return page.
    EXPECT_EQ(run("about:savecap").redirect, "about:glavncap");
}

TEST_F(Saved, TheLoadCommandsUseTheDialogAndReturnByCity) {
    // Cancelled: nothing loaded, still the return page and both refresh marks.
    RouteResult r = run("about:load");
    EXPECT_EQ(r.redirect, "about:glavn");
    EXPECT_EQ(t.user().name, "Игрок");
    EXPECT_TRUE(t.w().trade.sell_refresh && t.w().trade.buy_refresh);

    save_character("Столичный", City::capital, 0);
    t.platform.chosen_files.push_back("Столичный.rgsav");
    t.platform.answers.push_back(true);  // the never saved "Игрок" may go
    r = run("about:loadcap");
    EXPECT_EQ(t.user().name, "Столичный");
    EXPECT_EQ(r.redirect, "about:glavncap");

    // A name from outside the folder is refused.
    t.platform.chosen_files.push_back("../Герой.rgsav");
    run("about:load");
    EXPECT_EQ(t.user().name, "Столичный");
    EXPECT_EQ(t.platform.boxes.back().kind, BoxKind::warning);
}

TEST_F(Saved, TheMenuLoadAndSaveActLikeTheCommands) {
    t.platform.chosen_files.push_back("Герой.rgsav");
    t.platform.answers.push_back(true);  // the never saved "Игрок" may go
    act(t.w(), "menu.load");
    EXPECT_EQ(t.user().name, "Герой");
    EXPECT_EQ(t.platform.urls(Pane::wb), std::vector<std::string>{"about:glavn"});

    std::filesystem::remove(t.dir / path_from_utf8("Герой.rgsav"));
    act(t.w(), "menu.Save");
    EXPECT_TRUE(exists("Герой.rgsav"));
    EXPECT_EQ(t.platform.boxes.back().text, "Игра успешно сохранена в \"Герой.rgsav\" .");
}

// Loading replaces the character in play as leaving does: with changes since the last save or
// load it asks first, "Нет" preset, by every way of loading, with auto-save ticked or not (a load
// saves nothing), and whether the file is another character's or the same one's.
TEST_F(Saved, LoadingOverUnsavedChangesAsksFirst) {
    struct Case {
        const char* how;
        bool changed;  // since the character in play was last saved
        bool autosave;
        bool yes;
        bool asks;
        bool loads;
    };
    const Case cases[] = {
        {"about:load", true, false, false, true, false},
        {"about:load", true, false, true, true, true},
        {"about:loadcap", true, false, false, true, false},
        {"about:loadcap", true, false, true, true, true},
        {"menu.load", true, false, false, true, false},
        {"menu.load", true, false, true, true, true},
        {"menu.load", true, true, false, true, false},
        {"about:load", false, false, false, false, true},
        {"menu.load", false, true, false, false, true},
    };
    for (const char* file : {"Герой.rgsav", "Играющий.rgsav"}) {
        for (const auto& c : cases) {
            const std::string label = std::string(file) + " " + c.how +
                                      (c.changed ? " changed" : "") +
                                      (c.autosave ? " autosave" : "") + (c.yes ? " yes" : " no");
            t.platform = FakePlatform{};
            t.user().name = "Играющий";
            t.user().credits = 1;
            ASSERT_TRUE(save_game(t.w(), "Играющий.rgsav"));
            if (c.changed) t.user().credits = 500;
            t.w().settings.set_avtosohr = c.autosave;
            t.platform.chosen_files.push_back(file);
            t.platform.answers.push_back(c.yes);
            leave_by(t.w(), c.how);
            if (c.asks) {
                ASSERT_EQ(t.platform.questions.size(), 1u) << label;
                EXPECT_EQ(t.platform.questions[0].first, "Зарвик");
                EXPECT_EQ(t.platform.questions[0].second,
                          "Загрузить \"" + std::string(file) +
                              "\"? Несохранённые изменения будут потеряны.");
                EXPECT_EQ(t.platform.question_presets[0], Answer::no) << label;
            } else {
                EXPECT_TRUE(t.platform.questions.empty()) << label;
            }
            const bool own = file == std::string("Играющий.rgsav");
            const double credits = c.loads ? (own ? 1 : 42) : (c.changed ? 500 : 1);
            EXPECT_EQ(t.user().credits, credits) << label;
            EXPECT_EQ(t.user().name, c.loads && !own ? "Герой" : "Играющий") << label;
            // "Нет" returns to the city's page all the same and writes nothing.
            EXPECT_FALSE(exists("Герой.rgsav.tmp")) << label;
        }
    }
}

// The question waits; what changes meanwhile (the clock's timers run) is not what the player
// agreed to lose: nothing is loaded and the player is told.
TEST_F(Saved, AChangeWhileTheLoadQuestionWaitsKeepsTheCharacter) {
    t.user().name = "Играющий";
    t.user().credits = 3;
    t.platform.chosen_files.push_back("Герой.rgsav");
    t.platform.answers.push_back(true);
    t.platform.inside_boxes.push_back(nullptr);  // the chooser
    t.platform.inside_boxes.push_back([&] { t.user().credits = 4; });
    act(t.w(), "menu.load");
    EXPECT_EQ(t.user().name, "Играющий");
    EXPECT_EQ(t.user().credits, 4);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text,
              "Пока окно было открыто, персонаж изменился. Игра не загружена.");
}

TEST_F(Saved, TheFileEntriesDoNothingWhileHidden) {
    t.w().file_entries_visible = false;
    t.user().name = "Скрытый";
    // The choice is queued so that a load that wrongly went ahead would succeed and show up as a
    // changed name.
    t.platform.chosen_files.push_back("Герой.rgsav");
    act(t.w(), "menu.Save");
    act(t.w(), "menu.load");
    EXPECT_FALSE(exists("Скрытый.rgsav"));
    EXPECT_EQ(t.user().name, "Скрытый");
    EXPECT_TRUE(t.platform.boxes.empty());
}

// Every way of leaving, with auto-save on and off and with both answers.
TEST_F(Saved, LeavingSavesExactlyWhenAutoSaveIsTicked) {
    struct Case {
        const char* how;
        bool autosave;
        bool yes;
        bool saves;
        bool closes;
        std::optional<std::string> redirect;
    };
    const Case cases[] = {
        {"about:close", true, true, true, true, std::nullopt},
        {"about:close", false, true, false, true, std::nullopt},
        {"about:close", true, false, false, false, "about:glavn"},
        {"about:close", false, false, false, false, "about:glavn"},
        {"about:closecap", true, true, true, true, std::nullopt},
        {"about:closecap", false, true, false, true, std::nullopt},
        {"about:closecap", true, false, false, false, "about:glavncap"},
        {"menu.vihod", true, true, true, true, std::nullopt},
        {"menu.vihod", false, true, false, true, std::nullopt},
        {"tray.exit", true, true, true, true, std::nullopt},
        {"tray.exit", false, true, false, true, std::nullopt},
        {"tray.exit", true, false, false, false, std::nullopt},
        {"strip:exit", true, true, true, true, std::nullopt},
        {"strip:exit", false, true, false, true, std::nullopt},
        {"window.close", true, true, true, true, std::nullopt},
        {"window.close", false, true, false, true, std::nullopt},
        // Never saved and no auto-save: the menu, the strip and the close button ask, and "Нет"
        // keeps the game.
        {"menu.vihod", false, false, false, false, std::nullopt},
        {"strip:exit", false, false, false, false, "about:kn"},
        {"window.close", false, false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        TestWorld w;
        w.user().name = "Уходящий";
        w.w().settings.set_avtosohr = c.autosave;
        w.platform.answers.push_back(c.yes);
        const std::string how = c.how;
        const std::optional<std::string> redirect = leave_by(w.w(), how);
        const std::string label = how + (c.autosave ? " autosave" : "") + (c.yes ? " yes" : " no");
        EXPECT_EQ(std::filesystem::exists(w.dir / path_from_utf8("Уходящий.rgsav")), c.saves)
            << label;
        EXPECT_EQ(w.platform.closed, c.closes ? 1 : 0) << label;
        EXPECT_EQ(redirect, c.redirect) << label;
        // Every question of leaving presets "Нет": Enter keeps the game.
        for (Answer preset : w.platform.question_presets) EXPECT_EQ(preset, Answer::no) << label;
        if (how != "menu.vihod" && how != "strip:exit" && how != "window.close") {
            ASSERT_EQ(w.platform.questions.size(), 1u) << label;
            EXPECT_EQ(w.platform.questions[0].first, "Зарвик");
            EXPECT_EQ(w.platform.questions[0].second, "Вы действительно хотите выйти ?");
        } else if (c.autosave) {
            EXPECT_TRUE(w.platform.questions.empty()) << label;
        } else {
            ASSERT_EQ(w.platform.questions.size(), 1u) << label;
            EXPECT_EQ(w.platform.questions[0].first, "Зарвик");
            EXPECT_EQ(w.platform.questions[0].second,
                      "Выйти из игры? Несохранённые изменения будут потеряны.");
        }
    }
}

// "Выход" of the menu and of the strip, and the close button, ask only when leaving would lose
// something.
TEST(Leaving, TheMenuAndTheStripAskOnlyAboutChangesSinceTheLastSaveOrLoad) {
    for (const char* how : {"menu.vihod", "strip:exit", "window.close"}) {
        TestWorld w;
        init_timers(w.w(), 0);
        w.user().name = "Бережливый";
        w.user().hp = 5;
        ASSERT_TRUE(save_game(w.w(), "Бережливый.rgsav"));
        // The clock and the health it restores are no change.
        fire_due_timers(w.w(), 5000);
        w.user().hp = 6;
        leave_by(w.w(), how);
        EXPECT_TRUE(w.platform.questions.empty()) << how;
        EXPECT_EQ(w.platform.closed, 1) << how;

        // Money earned since is.
        w.user().credits += 10;
        leave_by(w.w(), how);
        EXPECT_EQ(w.platform.questions.size(), 1u) << how;
        EXPECT_EQ(w.platform.closed, 1) << how;

        // After loading, the loaded state is the saved one.
        ASSERT_TRUE(load_game(w.w(), "Бережливый.rgsav"));
        leave_by(w.w(), how);
        EXPECT_EQ(w.platform.questions.size(), 1u) << how;
        EXPECT_EQ(w.platform.closed, 2) << how;
    }
}

TEST_F(Saved, TheCloseHandlerSavesOnlyWithAutoSave) {
    t.user().name = "Закрытый";
    // The result true lets the window close. It is true with auto-save off as well, where nothing
    // is written.
    EXPECT_TRUE(on_close(t.w()));
    EXPECT_FALSE(exists("Закрытый.rgsav"));
    t.w().settings.set_avtosohr = true;
    EXPECT_TRUE(on_close(t.w()));
    EXPECT_TRUE(exists("Закрытый.rgsav"));
}

// Every way the game leaves the program: a failed auto-save is reported and the game stays
// open on the page it was on.
TEST(Leaving, AFailedAutoSaveKeepsTheProgramOpen) {
    struct Case {
        const char* how;
        std::optional<std::string> redirect;
    };
    const Case cases[] = {
        {"menu.vihod", std::nullopt},   {"tray.exit", std::nullopt},
        {"about:close", "about:glavn"}, {"about:closecap", "about:glavncap"},
        {"strip:exit", "about:kn"},     {"window.close", std::nullopt},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.user().name = "Упрямый";
        t.w().settings.set_avtosohr = true;
        t.platform.answers.push_back(true);
        std::filesystem::create_directory(t.dir / path_from_utf8("Упрямый.rgsav.tmp"));
        EXPECT_EQ(leave_by(t.w(), c.how), c.redirect) << c.how;
        EXPECT_EQ(t.platform.closed, 0) << c.how;
        ASSERT_EQ(t.platform.boxes.size(), 1u) << c.how;
        EXPECT_EQ(t.platform.boxes[0].kind, BoxKind::warning) << c.how;
    }
}

TEST_F(Saved, ThePeriodicSaveRunsEveryHalfHourWhenTicked) {
    init_timers(t.w(), 0);
    t.user().name = "Часовой";
    // 1800000 milliseconds are 30 minutes. The timer comes due here, but without the tick it
    // writes nothing.
    fire_due_timers(t.w(), 1800000);
    EXPECT_FALSE(exists("Часовой.rgsav"));

    t.w().settings.set_sohrmin = true;
    // The timer keeps its rhythm while the box is unticked: the next round is due at 3600000, so
    // one millisecond earlier there is still no file.
    fire_due_timers(t.w(), 2 * 1800000 - 1);
    EXPECT_FALSE(exists("Часовой.rgsav"));
    fire_due_timers(t.w(), 2 * 1800000);
    EXPECT_TRUE(exists("Часовой.rgsav"));
    EXPECT_TRUE(t.platform.boxes.empty());  // silently
}

// Mid-game, with no window of the shell open, the actions of every window arrive as a page or a
// hand-made request could send them: none changes anything.
TEST(Windows, AnActionOfAWindowThatIsNotOpenChangesNothing) {
    struct Case {
        const char* action;
        std::map<std::string, std::string> fields;
    };
    const Case cases[] = {
        {"regpl.create", {{"name", "Другое имя"}}},
        {"regpl.close", {}},
        {"vhod.enter", {{"name", "Другой"}}},
        {"vhod.new", {}},
        {"nastr.toggle", {{"box", "avtosohr"}, {"checked", "true"}}},
        {"nastr.toggle", {{"box", "autorun"}, {"checked", "1"}}},
        {"nastr.close", {}},
        {"about.key", {{"key", "s"}, {"code", "KeyS"}}},
        {"about.close", {}},
        {"tableur.close", {}},
        {"tableopit.close", {}},
        // The login's own command, typed into the main pane's address.
        {"about:loadpl", {}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        init_timers(t.w(), 0);
        t.user().name = "Другой";
        t.user().credits = 1000;
        ASSERT_TRUE(save_game(t.w(), "Другой.rgsav"));
        t.user().name = "Играющий";
        t.user().credits = 5;  // progress since
        t.w().place = {Page::station};
        t.w().login_name = "Другой";
        t.w().settings = {.from_file = true};
        t.write_cp1251("settings.set", "checked=0-0-0");
        const std::string before = save_text(t.w());
        const std::string label =
            std::string(c.action) + " " + (c.fields.empty() ? "" : c.fields.begin()->second);

        std::optional<std::string> redirect;
        if (std::string_view(c.action).starts_with("about:"))
            redirect = route_main(t.w(), c.action).redirect;
        else
            act(t.w(), c.action, c.fields);

        EXPECT_EQ(save_text(t.w()), before) << label;
        EXPECT_EQ(t.w().login_name, "Другой") << label;
        EXPECT_FALSE(t.w().settings.set_avtosohr || t.w().settings.set_autorun) << label;
        std::string settings;
        ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / "settings.set"), settings));
        EXPECT_EQ(settings, "checked=0-0-0") << label;
        EXPECT_TRUE(timer_on(t.w(), TimerId::bottimer)) << label;
        EXPECT_TRUE(t.platform.windows.empty()) << label;
        EXPECT_TRUE(t.platform.boxes.empty()) << label;
        EXPECT_TRUE(t.platform.questions.empty()) << label;
        EXPECT_TRUE(t.platform.navigations.empty()) << label;
        // The login's command draws the page the main pane showed, nothing else.
        if (std::string_view(c.action).starts_with("about:")) {
            EXPECT_EQ(redirect, "about:vokz") << label;
        }
    }
}

// The menu bar belongs to the main window, which every window of the shell disables while it
// is open (the login fills the screen): its entries do nothing then.
TEST(Windows, TheMenuBarDoesNothingUnderAnOpenWindow) {
    for (Window open : {Window::vhod, Window::regpl, Window::nastr, Window::about, Window::tableur,
                        Window::tableopit}) {
        TestWorld t;
        t.user().name = "Под окном";
        t.platform.chosen_files.push_back("Под окном.rgsav");
        open_window(t.w(), open);
        t.platform.windows.clear();
        for (const char* entry : {"menu.Save", "menu.load", "menu.vihod", "menu.Nastoyki",
                                  "menu.about", "menu.svernut", "menu.bonusi"})
            act(t.w(), entry);
        const auto label = static_cast<int>(open);
        EXPECT_FALSE(std::filesystem::exists(t.dir / path_from_utf8("Под окном.rgsav"))) << label;
        EXPECT_EQ(t.platform.chosen_files.size(), 1u) << label;
        EXPECT_TRUE(t.platform.windows.empty()) << label;
        EXPECT_TRUE(t.platform.questions.empty()) << label;
        EXPECT_TRUE(t.platform.documents.empty()) << label;
        EXPECT_EQ(t.platform.closed, 0) << label;
        EXPECT_EQ(t.platform.tray_minimized, 0) << label;

        // Closed again, the menu works.
        close_window(t.w(), open);
        act(t.w(), "menu.bonusi");
        EXPECT_EQ(t.platform.documents.size(), 1u) << label;
    }
}

TEST(Tray, MinimisingAndRestoringTwiceLeavesOneIconOrNone) {
    TestWorld t;
    act(t.w(), "menu.svernut");
    // The second call finds tray_icon already set and does nothing, so the platform is asked to
    // minimise once.
    act(t.w(), "menu.svernut");
    EXPECT_TRUE(t.w().tray_icon);
    EXPECT_EQ(t.platform.tray_minimized, 1);
    act(t.w(), "tray.restore");
    // Both tray entries restore the window; the one that comes second finds no icon and has no
    // effect.
    act(t.w(), "tray.show");
    EXPECT_FALSE(t.w().tray_icon);
    EXPECT_EQ(t.platform.tray_restored, 1);
    act(t.w(), "menu.svernut");
    act(t.w(), "tray.show");
    EXPECT_EQ(t.platform.tray_minimized, 2);
    EXPECT_EQ(t.platform.tray_restored, 2);
}

TEST(Menu, EntriesOpenTheirWindowsDocumentsAndStyles) {
    TestWorld t;
    act(t.w(), "menu.bonusi");
    act(t.w(), "menu.help");
    EXPECT_EQ(t.platform.documents, (std::vector<std::string>{"bonusi.htm", "help.htm"}));
    act(t.w(), "menu.style9x");
    EXPECT_EQ(t.platform.menu_style, MenuStyle::classic);
    act(t.w(), "menu.xpstyler");
    EXPECT_EQ(t.platform.menu_style, MenuStyle::xp);
    act(t.w(), "menu.Nastoyki");
    act(t.w(), "nastr.close");
    act(t.w(), "menu.tablopita");
    act(t.w(), "tableopit.close");
    act(t.w(), "menu.tablurona");
    act(t.w(), "tableur.close");
    act(t.w(), "menu.about");
    act(t.w(), "about.close");
    act(t.w(), "menu.nothing");
    using W = std::pair<Window, bool>;
    EXPECT_EQ(t.platform.windows, (std::vector<W>{{Window::nastr, true},
                                                  {Window::nastr, false},
                                                  {Window::tableopit, true},
                                                  {Window::tableopit, false},
                                                  {Window::tableur, true},
                                                  {Window::tableur, false},
                                                  {Window::about, true},
                                                  {Window::about, false}}));
}

// The station's fare and money are drawn from the character: after the gift the main pane
// shows its page again (the raising page in the city the user is in).
TEST(AboutBox, TheGiftRedrawsThePageOfTheMainPane) {
    struct Case {
        Place place;
        City city;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {{Page::station}, City::dedoda, {"about:vokz"}},
        {{Page::inventory, City::dedoda, 2}, City::dedoda, {"about:invent=2;"}},
        {{Page::raising, City::capital}, City::capital, {"about:riseParamscap"}},
        {{Page::raising, City::dedoda}, City::capital, {"about:riseParamscap"}},
        {{}, City::dedoda, {}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.w().place = c.place;
        t.user().city = c.city;
        open_window(t.w(), Window::about);
        act(t.w(), "about.key", {{"key", "s"}});
        EXPECT_EQ(t.platform.urls(Pane::wb), c.urls) << place_command(t.w());
        // Nothing changed the second time: nothing is redrawn.
        act(t.w(), "about.key", {{"key", "s"}});
        EXPECT_EQ(t.platform.urls(Pane::wb), c.urls) << place_command(t.w());
    }
}

// Every page that records itself as the place comes back, on a redraw, as the command that
// showed it; the few that show another page's place say which.
TEST(Place, EveryPageComesBackAsTheCommandThatShowedIt) {
    struct Case {
        const char* command;
        const char* place = nullptr;  // nullptr: the command itself
    };
    const Case cases[] = {
        {"main"},
        {"glavn"},
        {"maincap"},
        {"glavncap"},
        {"strasch"},
        {"straschcap"},
        {"parkcap"},
        {"nutrm"},
        {"nutrscap"},
        {"nutrb"},
        {"vokz"},
        {"vokzcap"},
        {"invent=3;"},
        {"invent", "invent=1;"},
        {"invent=9;", "invent=1;"},
        {"inventcap"},
        {"riseParams"},
        {"riseParamscap", "riseParams"},  // back in the city the user is in
        {"bank"},
        {"bankotkrit", "bank"},
        {"pered"},
        {"clani"},
        {"regclani"},
        {"obrazi"},
        {"heal"},
        {"healcap"},
        {"shop=2;0;"},
        {"shop", "shop=1;1;"},
        {"shopcap6"},
        {"prodgos"},
        {"prodgoscap"},
        {"shopcv2"},
        {"shopcvcap1"},
        {"tradeSell"},
        {"tradeSellcap"},
        {"tradeBuy"},
        {"tradeBuycap"},
        {"kuz"},
        {"rem", "kuz"},
        {"kuzcap"},
        {"grav"},
        {"poedinki"},
        {"poedinkicap"},
        {"zayavka"},
        {"zayavkacap"},
        {"zayavkanov"},
        {"zayavkanovcap"},
        {"zayavkagroup"},
        {"zayavkagroupcap"},
        {"zayavkadog", "zayavkagroupcap"},
        {"moiboi=2;group;win;"},
        {"moiboi=x;y;z;", "moiboi=1;all;all;"},
    };
    StartedWorld s;
    World& w = *s.world;
    EXPECT_EQ(place_command(w), "");
    for (const Case& c : cases) {
        const RouteResult r = route_main(w, std::string("about:") + c.command);
        ASSERT_EQ(r.outcome, Outcome::show) << c.command;
        EXPECT_EQ(place_command(w), c.place ? c.place : c.command) << c.command;
    }
    EXPECT_TRUE(s.platform.boxes.empty());
}

TEST(AboutBox, TheKeySGivesTenCreditsOncePerCharacter) {
    TestWorld t;
    t.user().credits = 5;
    open_window(t.w(), Window::about);
    act(t.w(), "about.key", {{"key", "a"}});
    act(t.w(), "about.key", {{"key", "Enter"}});
    EXPECT_TRUE(t.platform.boxes.empty());
    act(t.w(), "about.key", {{"key", "S"}});
    act(t.w(), "about.key", {{"key", "s"}});
    EXPECT_EQ(t.user().credits, 15);
    EXPECT_TRUE(t.user().extra_flag);
    ASSERT_EQ(t.platform.boxes.size(), 2u);
    EXPECT_EQ(t.platform.boxes[0].text,
              "Поздравляю ты нашёл способ заработать кр, \n\rты получаешь 10 кр !");
    EXPECT_EQ(t.platform.boxes[0].title, "Зарвик");
    EXPECT_EQ(t.platform.boxes[1].text, "Халява кончилась =)");
    EXPECT_EQ(t.platform.boxes[1].title, "Зарвик");

    // A newly created character has no flag yet; the physical key S counts on any layout.
    t.user().extra_flag = false;
    act(t.w(), "about.key", {{"key", "ы"}, {"code", "KeyS"}});
    EXPECT_EQ(t.user().credits, 25);
}

TEST(SettingsWindow, EachClickWritesTheFileAndCloseClosesTheWindow) {
    TestWorld t;
    init_timers(t.w(), 0);
    open_window(t.w(), Window::nastr);
    act(t.w(), "nastr.toggle", {{"box", "avtosohr"}, {"checked", "true"}});
    std::string text;
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    EXPECT_EQ(text, "checked=0-2-0");
    EXPECT_TRUE(timer_on(t.w(), TimerId::bottimer));
    EXPECT_TRUE(t.platform.urls(Pane::wb1).empty());

    // The host may send the state as "1" and "0". Silencing the chatter redraws the strip, whose
    // filter button tells it.
    act(t.w(), "nastr.toggle", {{"box", "autorun"}, {"checked", "1"}});
    EXPECT_EQ(t.platform.urls(Pane::wb1), std::vector<std::string>{"about:kn"});
    act(t.w(), "nastr.toggle", {{"box", "sohrmin"}, {"checked", "true"}});
    act(t.w(), "nastr.toggle", {{"box", "avtosohr"}, {"checked", "0"}});
    act(t.w(), "nastr.toggle", {{"box", "unknown"}, {"checked", "true"}});
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    EXPECT_EQ(text, "checked=1-0-3");
    EXPECT_FALSE(timer_on(t.w(), TimerId::bottimer));

    act(t.w(), "nastr.close");
    EXPECT_EQ(t.platform.windows.back(), std::make_pair(Window::nastr, false));
}

TEST(SettingsWindow, OpensFilledFromTheFileAndCloseWritesOnlyWhatItWasFilledWith) {
    TestWorld t;
    init_timers(t.w(), 0);
    t.write_cp1251("settings.set", "checked=1-2-3");
    std::string text;
    // Closing a window that the file never filled leaves the file as it is.
    open_window(t.w(), Window::nastr);
    act(t.w(), "nastr.close");
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    EXPECT_EQ(text, "checked=1-2-3");

    // Opening it reads the file first; a click then keeps the other two boxes.
    act(t.w(), "menu.Nastoyki");
    EXPECT_EQ(t.platform.windows.back(), std::make_pair(Window::nastr, true));
    EXPECT_TRUE(t.w().settings.set_autorun && t.w().settings.set_avtosohr &&
                t.w().settings.set_sohrmin);
    act(t.w(), "nastr.toggle", {{"box", "sohrmin"}, {"checked", "false"}});
    act(t.w(), "nastr.close");
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    EXPECT_EQ(text, "checked=1-2-0");

    // A file of unknown content does not fill the window: closing keeps the file.
    t.write_cp1251("settings.set", "checked=9");
    act(t.w(), "menu.Nastoyki");
    act(t.w(), "nastr.close");
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    EXPECT_EQ(text, "checked=9");
}

}  // namespace
}  // namespace rg
