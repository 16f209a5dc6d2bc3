// The battle page: its three views, the target rules, the fighter lists, `hit` and its zone
// check, the kept battle log, the refusals while a battle is in progress, and the battle hall's
// application pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "app/commands.h"
#include "app/shell.h"
#include "arena.h"
#include "base/cp1251.h"
#include "combat/battle_log.h"
#include "combat/battle_log_file.h"
#include "combat/battle_page.h"
#include "combat/exchange.h"
#include "pages/router.h"
#include "run_command.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "text_checks.h"

namespace rg {
namespace {

namespace fs = std::filesystem;
constexpr uint16_t kFoe = Arena::kFoe;

// A missing directory gives an empty list; without the exists check the recursive iterator would
// throw. The order of the result is whatever the file system yields, so callers count, filter or
// take the single remaining entry.
std::vector<fs::path> files_under(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

// An arena whose two battle templates show every placeholder of the page between markers.
struct PageArena : Arena {
    // The base Arena constructor has already placed both fighters and started the battle when
    // these templates are written. The markers between the bars let a test pin down where each
    // value lands. #attacks# and #buttonValue# appear twice, so replacing just the first
    // occurrence would show. In #plname=#plid#=plname# the slot number sits inside the name
    // placeholder: for slot 5 the page must end up with the name of fighter 5.
    PageArena() {
        write_cp1251("battle.txt",
                     "BATTLE|alive:#alive#|plid:#plid#|name:#plname=#plid#=plname#|log:#log#|"
                     "dealt:#naneseno#|a:#attacks#|b:#blocks#|a2:#attacks#");
        write_cp1251("endBattle.txt",
                     "END|alive:#alive#|box:#battleresult#|btn:#buttonValue#>#buttonLocation#|"
                     "again:#buttonValue#|hall:#hallpage#|link:#logpage#|log:#log#");
        write_cp1251("equip.txt", "<fig>");
        // A recognisable log set directly, not through prepend_battle_log, so a test can tell an
        // untouched log from one that gained an entry.
        w().battle.log = "<i>старое</i>";
    }
    std::string fiz() { return run(w(), "fiz").page; }
    // Three against three: slots 1, 3, 4 on side 1 and 2, 5, 6 on side 2.
    void six() {
        // Slots 1 and 2 come from the Arena constructor and keep their 60 health. sides() then
        // rebuilds the roster and the living lists together, and next_slot moves to 7, one past
        // the highest slot in use.
        fighter(3, 1, "Добрыня");
        fighter(4, 1, "Алёша");
        fighter(5, 2, "Змей");
        fighter(6, 2, "Кощей");
        sides({kUserSlot, 3, 4}, {kFoe, 5, 6});
        w().battle.next_slot = 7;
    }
};

// The side argument is a zero-based index while player::team counts from 1: index 1 lists the
// fighters of side 2. The names follow the order of the living list.
TEST(BattlePage, TheFighterListsShowEveryLivingFighterWithTruncatedHealth) {
    PageArena a;
    a.six();
    // 12.9 has to appear as 12; rounding to nearest would print 13.
    a.at(5).hp = 12.9;
    a.at(6).hp = std::numeric_limits<double>::quiet_NaN();  // never a cast that does not fit
    EXPECT_EQ(fighter_list(a.w(), 1, "class=B2"),
              "<font class=B2>Велес</font> [60/60], <font class=B2>Змей</font> [12/60], "
              "<font class=B2>Кощей</font> [0/60]");
    a.sides({kUserSlot}, {kFoe});
    EXPECT_EQ(fighter_list(a.w(), 0, "class=B1"), "<font class=B1>Ратибор</font> [60/60]");
}

TEST(BattlePage, TheBattleViewFillsEveryPlaceholderOfTheTarget) {
    PageArena a;
    a.six();
    // target_pos is a position in the living list of the other side, not a slot. Position 1 of {2,
    // 5, 6} is slot 5, hence plid:5 and Змей below.
    a.w().battle.target_pos = 1;
    const std::string page = a.fiz();
    EXPECT_EQ(place_command(a.w()), "fiz");
    EXPECT_TRUE(page.starts_with("BATTLE|"));
    EXPECT_TRUE(has(page,
                    "alive:<font class=B1>Ратибор</font> [60/60], <font class=B1>Добрыня</font> "
                    "[60/60], <font class=B1>Алёша</font> [60/60] против <font "
                    "class=B2>Велес</font> [60/60], <font class=B2>Змей</font> [60/60], <font "
                    "class=B2>Кощей</font> [60/60].<hr>|"))
        << page;
    // The bare-handed user has one attack and two blocks. The second attack marker must be filled
    // like the first.
    EXPECT_TRUE(has(page, "|plid:5|name:Змей|log:<i>старое</i>|dealt:0|a:1|b:2|a2:1")) << page;
}

TEST(BattlePage, TheTargetIsDrawnFirstAndFallsBackToTheFirstOpponent) {
    PageArena a;
    a.six();
    // -1 stands for no target drawn yet. The scripted draw 2 picks position 2 of {2, 5, 6}, which
    // is slot 6, and the position is stored in target_pos for later calls.
    a.w().battle.target_pos = -1;
    a.script({2});
    EXPECT_EQ(choose_target(a.w()), 6u);
    EXPECT_EQ(a.w().battle.target_pos, 2);
    // Exactly one random number may be used, because any further draw would shift the results of
    // everything drawn after it.
    EXPECT_EQ(a.w().rng.draws, 1u);

    // The target dies: the last living opponent takes its place and becomes the target.
    a.at(6).hp = 0;
    std::string text;
    death_check(a.w(), text, DeathLine::user_turn);
    EXPECT_EQ(a.w().battle.sides.alive_count[1], 2);
    // death_check shortens the living list to two but leaves target_pos at 2, now one past the
    // end. The next choose_target notices this and falls back to position 0, slot 2.
    EXPECT_EQ(a.w().battle.target_pos, 2);
    EXPECT_EQ(choose_target(a.w()), static_cast<size_t>(kFoe));
    EXPECT_EQ(a.w().battle.target_pos, 0);
}

// The dead stand at positions 0 and 2 of {2, 5, 6}. When a removal fills the gap with the last
// entry, the moved fighter needs checking too, or a dead one stays listed. Slot 5 must remain
// alone at position 0.
TEST(BattlePage, TwoDeathsOfOneSideInOneCheckLeaveEveryLivingFighterListed) {
    PageArena a;
    a.six();
    // Health above 0 but below 1 also counts as dead, which agrees with the lists, where 0.5 would
    // be shown as 0.
    a.at(kFoe).hp = 0.5;
    a.at(6).hp = 0;
    std::string text = "ОБМЕН";
    death_check(a.w(), text, DeathLine::user_turn);
    const BattleSides& b = a.w().battle.sides;
    ASSERT_EQ(b.alive_count[1], 1);
    EXPECT_EQ(b.alive[1][0], 5);
    EXPECT_EQ(b.alive_count[0], 3);
    // The death lines go in front of the text passed in, since the log reads newest first and
    // ОБМЕН stands for the exchange that caused them.
    EXPECT_EQ(text,
              "<font class=sysdate>2:5</font> <b><font color=#000000>Кощей</b></font> "
              "мертв.<br>\n\r<font class=sysdate>2:5</font> <b><font "
              "color=#000000>Велес</b></font> мертв.<br>\n\rОБМЕН");
}

// The onlooker's view: at 0 health, and also after the user left the living of side 1 with
// health in the record again (nothing may raise it, but a fallen fighter never returns).
TEST(BattlePage, ADeadUserWatchesTheRestOfTheBattle) {
    // The two passes separate the two signs of a fallen user. In the first the health is 0 but the
    // user is still in the living list; in the second death_check has taken him off the list and
    // the health is 4. Either sign alone must give the onlooker's view.
    for (bool left_the_list : {false, true}) {
        PageArena a;
        a.six();
        a.user().hp = 0;
        if (left_the_list) {
            std::string deaths;
            death_check(a.w(), deaths, DeathLine::user_turn);
            a.user().hp = 4;
        }
        const std::string page = a.fiz();
        EXPECT_TRUE(page.starts_with("END|alive:<font class=B1>")) << page;
        EXPECT_TRUE(has(page,
                        "|btn:Обновить>about:fiz|again:Обновить|hall:|link:<input "
                        "type=\"button\" value=\"Досмотреть бой сразу\" "
                        "onclick=\"document.location='about:dosmotret'\">|"));
        EXPECT_TRUE(has(page, "Вы погибли"));
        // Showing the onlooker's view must not finish the battle: side 1 still has slots 3 and 4
        // fighting.
        EXPECT_TRUE(a.w().battle.running);
        // A blow sent from a page that still had the strike form changes nothing.
        const std::string log = a.w().battle.log;
        // One attack and two adjacent blocks fit the user, so it is his death that stops this
        // blow, not the zone check.
        EXPECT_EQ(run(a.w(), "hit", {"1", "23"}).redirect, "about:fiz");
        EXPECT_EQ(a.w().battle.log, log);
        EXPECT_EQ(a.at(kFoe).hp, 60);
    }
}

TEST(BattlePage, TheEndViewKeepsTheLogOnceAndLeadsBackToTheCity) {
    PageArena a;
    a.user().city = City::capital;  // no chat notice, no auto-save: only the page and the log
    // An empty living list on one side is what makes the page show the end view. Side 1 still has
    // the user, so it reads as a victory. The running flag is still set here and is cleared by the
    // first showing.
    a.w().battle.sides.alive_count[1] = 0;
    a.w().battle.result = {"17", "4"};
    a.w().battle.log = "Победила команда <font class=B1>1</font>.<br>\n\r<script>dv ()</script>";

    const std::string page = a.fiz();
    EXPECT_TRUE(
        page.starts_with("END|alive:|box:<h2>Бой окончен. Победа!</h2>Нанесено урона: "
                         "<b>17</b>. Получено опыта: <b>4</b>.|"))
        << page;
    EXPECT_TRUE(has(page, "|btn:Вернуться>about:glavncap|again:Вернуться|"));
    EXPECT_FALSE(a.w().battle.running);

    // The page, and beside it the character's history with the battle's line.
    auto logs = files_under(a.dir / "logs");
    // erase_if returns how many entries it removed, so this both checks that there is one history
    // file and leaves just the battle page in the list.
    ASSERT_EQ(std::erase_if(logs, [](const fs::path& p) { return p.filename() == "history.tsv"; }),
              1u);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(utf8_of(logs[0].parent_path().filename()), "Ратибор");
    EXPECT_EQ(logs[0].extension(), ".html");
    // log_file holds a path relative to the game directory, with forward slashes, in UTF-8.
    EXPECT_EQ("logs/Ратибор/" + utf8_of(logs[0].filename()), a.w().battle.log_file);
    EXPECT_TRUE(has(page, "link:<a class=\"btn\" href=\"" + battle_log_url(a.w().battle.log_file) +
                              "\" target=\"_blank\">Лог боя</a>|"));
    std::string bytes;
    // The page is stored in windows-1251 while strings in memory are UTF-8, so the expected text
    // is converted before it is searched for in the raw bytes.
    ASSERT_TRUE(read_file_bytes(utf8_of(logs[0]), bytes));
    EXPECT_TRUE(has(bytes, "charset=windows-1251"));
    EXPECT_TRUE(has(bytes, utf8_to_cp1251("Победила команда <font class=B1>1</font>.")));

    // Shown again (the end navigates to it, and so does the last blow): nothing is kept twice.
    a.fiz();
    // The two files are the battle page and the history. The first showing cleared the running
    // flag, and a second one must not write another page.
    EXPECT_EQ(files_under(a.dir / "logs").size(), 2u);
}

TEST(BattlePage, TheEndViewTellsWhatTheExperienceBrought) {
    // A level_reached of 0 means that no new level was gained. The three counts are points to
    // spend, and a count of 0 is left out of the line.
    struct Case {
        City city;
        int level_reached;
        uint16_t stats, skills, osob;
        const char* line;  // nullptr: the box ends with the figures
    };
    const Case cases[] = {
        {City::dedoda, 1, 3, 1, 1,
         "<div class=\"levelup\"><b>Вы достигли 1-го уровня!</b> Свободные очки: возможных "
         "увеличений <b>+3</b>, умений <b>+1</b>, особенностей <b>+1</b>. <a "
         "href=\"about:riseParams\">+ Способности</a></div>"},
        {City::capital, 12, 20, 1, 1,
         "<div class=\"levelup\"><b>Вы достигли 12-го уровня!</b> Свободные очки: возможных "
         "увеличений <b>+20</b>, умений <b>+1</b>, особенностей <b>+1</b>. <a "
         "href=\"about:riseParamscap\">+ Способности</a></div>"},
        {City::dedoda, 0, 2, 0, 0,
         "<div class=\"levelup\">Свободные очки: возможных увеличений <b>+2</b>. <a "
         "href=\"about:riseParams\">+ Способности</a></div>"},
        {City::dedoda, 0, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        PageArena a;
        a.user().city = c.city;
        a.w().battle.sides.alive_count[1] = 0;
        // The fields are filled by position: the damage and experience texts, then the level and
        // the three point counts. The city decides whether the link goes to riseParams or
        // riseParamscap.
        a.w().battle.result = {"17", "4", c.level_reached, c.stats, c.skills, c.osob};
        const std::string page = a.fiz();
        const std::string figures = "Нанесено урона: <b>17</b>. Получено опыта: <b>4</b>.";
        // The search string runs on to the next marker, so with a null line it also proves that
        // nothing follows the figures.
        EXPECT_TRUE(has(page, figures + (c.line ? c.line : "") + "|btn:")) << page;
    }
}

// After a battle the end view leads back to the application page it was applied from, named by
// the page's heading, beside the way to the square; a page of the other city is not offered.
TEST(BattlePage, TheEndViewLeadsBackToTheApplicationPage) {
    // A null button means the hall placeholder must come out empty: either no application page is
    // recorded, or it belongs to the city the user is not in. The button text starts inside the
    // value attribute, whose opening is added where the page is checked.
    struct Case {
        const char* applied_from;
        City city;
        const char* button;
    };
    const Case cases[] = {
        {"zayavkanov", City::dedoda,
         "Бои новичков\" onclick=\"document.location='about:zayavkanov'\">"},
        {"zayavkagroupcap", City::capital,
         "Групповые бои\" onclick=\"document.location='about:zayavkagroupcap'\">"},
        {"zayavkadog", City::dedoda,
         "Бои с 4-го уровня\" onclick=\"document.location='about:zayavkadog'\">"},
        {"zayavka", City::capital, nullptr},
        {"", City::dedoda, nullptr},
    };
    for (const Case& c : cases) {
        PageArena a;
        a.user().city = c.city;
        a.w().battle.application_page = c.applied_from;
        // With the other side empty the page shows the end view, the one that carries the way
        // back.
        a.w().battle.sides.alive_count[1] = 0;
        const std::string page = a.fiz();
        if (c.button)
            EXPECT_TRUE(has(
                page, std::string("|hall:<input type=\"button\" value=\"") + c.button + "|link:"))
                << page;
        else
            EXPECT_TRUE(has(page, "|hall:|link:")) << page;
    }
    // The onlooker's view has no way out of the battle.
    PageArena a;
    a.w().battle.application_page = "zayavkanov";
    a.user().hp = 0;
    EXPECT_TRUE(has(a.fiz(), "|hall:|link:<input type=\"button\" value=\"Досмотреть"));
}

// A group battle begun from an inn room and lost: the user falls at once and watches the rest,
// second by second through every timer of the game, to its end. No timer brings health back,
// every showing of the page is the onlooker's view with its button until the end view, and a
// blow sent meanwhile (a page that still had the strike form) does nothing.
TEST(BattlePage, AFallenUserStaysAnOnlookerUntilTheBattleEnds) {
    PageArena a;
    a.write_cp1251("nutrb.txt", "ROOM");
    // The ready-made battle of the Arena is taken down first, so that startBattle begins from a
    // user in no battle, with slot 2 as the next one to fill.
    a.w().battle.sides = BattleSides{};
    a.w().battle.running = false;
    a.w().battle.next_slot = 2;
    a.user().team = 0;
    // A fixed seed makes the whole battle repeatable, including how many seconds it lasts.
    seed(a.w().rng, 30);
    run(a.w(), "nutrb");
    // The room has to have started the health timer before the battle; otherwise the checks that
    // health stays at 0 would prove nothing.
    ASSERT_TRUE(timer_on(a.w(), TimerId::regenhpbolsch));
    a.user().hp = a.user().props[prop::health];
    Command start = run(a.w(), "startBattle", {"4", "4", "3", "5", "false"});
    ASSERT_EQ(start.redirect, "about:fiz");
    // Setting the health to 0 is only half of a death. death_check is what moves the user out of
    // the living list, and the assertion makes sure of it before the clock starts.
    a.user().hp = 0;
    std::string none;
    death_check(a.w(), none, DeathLine::user_turn);
    ASSERT_FALSE(among_living(a.w().battle.sides, 0, kUserSlot));

    int seconds = 0;
    // The limit of 3600 rounds keeps the test finite if the battle never ends. Each round stands
    // for one second.
    for (; seconds < 3600 && a.w().battle.sides.alive_count[0] > 0 &&
           a.w().battle.sides.alive_count[1] > 0;
         ++seconds) {
        // The clock is in milliseconds and must move forward: round 0 fires at 1000, round 1 at
        // 2000.
        fire_due_timers(a.w(), (seconds + 1) * 1000);
        EXPECT_EQ(a.user().hp, 0) << seconds;
        // The timers just fired may have ended the battle. Leaving here keeps the first end view
        // for the check after the loop, since showing the page would already finish the battle.
        if (a.w().battle.sides.alive_count[0] == 0 || a.w().battle.sides.alive_count[1] == 0) break;
        const std::string page = a.fiz();
        ASSERT_TRUE(page.starts_with("END|")) << seconds << page;
        EXPECT_TRUE(has(page, "Вы погибли")) << seconds;
        EXPECT_TRUE(has(page, "value=\"Досмотреть бой сразу\"")) << seconds;
        const std::string log = a.w().battle.log;
        // The count of random draws is compared as well as the log: a refused blow that still drew
        // numbers would change the rest of the battle without leaving a trace in the text.
        const uint64_t draws = a.w().rng.draws;
        run(a.w(), "hit", {"1", "23"});
        EXPECT_EQ(a.w().battle.log, log) << seconds;
        EXPECT_EQ(a.w().rng.draws, draws) << seconds;
    }
    // Guards against a battle so short that the loop above hardly checked anything.
    EXPECT_GT(seconds, 3);
    EXPECT_EQ(a.user().hp, 0);
    const std::string end = a.fiz();
    EXPECT_TRUE(has(end, "Бой окончен. ")) << end;
    EXPECT_FALSE(has(end, "Досмотреть"));
    // The battle must be counted once, whatever its outcome with this seed.
    EXPECT_EQ(a.user().losses + a.user().wins + a.user().draws, 1);
    // Health comes back once the battle is over.
    fire_due_timers(a.w(), (seconds + 3) * 1000);
    EXPECT_GT(a.user().hp, 0);
}

TEST(BattlePage, BeforeTheFirstBattleTheBattlePageLeadsToTheCity) {
    PageArena a;
    // Empty sides together with a cleared running flag mean there is neither a battle to show nor
    // a finished one to report, so the command answers with a redirect and no page.
    a.w().battle.sides = BattleSides{};
    a.w().battle.running = false;
    Command c = run(a.w(), "fiz");
    EXPECT_TRUE(c.page.empty());
    EXPECT_EQ(c.redirect, "about:glavn");
}

TEST(BattlePage, HitRunsTheUsersTurnUntilTheBattleEnds) {
    PageArena a;
    // The placeholder log would otherwise stay at the bottom and break the check that the log ends
    // with a separator.
    a.w().battle.log.clear();
    a.at(kFoe).hp = 8;  // a short fight: the log stays below its trimming length
    seed(a.w().rng, 7);
    // Stops at a death on either side. The limit of 200 blows only prevents an endless loop, so
    // the assertion below confirms that the battle really ended.
    for (int i = 0; i < 200 && a.w().battle.sides.alive_count[1] > 0 && a.user().hp > 0; ++i) {
        Command c = run(a.w(), "hit", {"2", "34"});
        EXPECT_EQ(c.redirect, "about:fiz");
    }
    const std::string& log = a.w().battle.log;
    SCOPED_TRACE(log);
    ASSERT_TRUE(a.w().battle.sides.alive_count[0] == 0 || a.w().battle.sides.alive_count[1] == 0);
    // Newest block first: the end lines, a death line, the exchange lines, the separator.
    EXPECT_TRUE(log.starts_with("<b>Ничья.</b>") || log.starts_with("Победила команда"));
    const size_t death = log.find("</b></font> мертв.<br>\n\r");
    const size_t first_separator = log.find(kLogSeparator);
    ASSERT_NE(death, std::string::npos);
    // Entries are put in front, so the first separator closes the newest block. A death line
    // before it belongs to the last exchange.
    EXPECT_LT(death, first_separator);
    EXPECT_TRUE(log.ends_with(kLogSeparator));
    // The last blow also sends the pane to the battle page, which is what brings up the end view.
    EXPECT_EQ(a.platform.urls(Pane::wb).back(), "about:fiz");
}

TEST(BattlePage, HitWithStringsThatDoNotFitChangesNothing) {
    // The user has one attack and two blocks.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"11", "34"}, {"", "34"},  {"1", ""},     {"1", "3"},    {"1", "345"},
        {"6", "34"},  {"0", "34"}, {"1", "3a"},   {"%31", "34"}, {"1 ", "34"},
        {"-1", "34"}, {"1", "36"}, {"1\n", "34"},
    };
    // The pairs cover a wrong number of zones (11, 3, 345 or nothing), zones outside 1 to 5 (0, 6
    // and the 6 in 36), and characters that are not plain digits, such as a sign, a space, a line
    // break or %31, which must not be decoded into 1.
    for (const auto& [attack, block] : cases) {
        PageArena a;
        // The scripted zeros give a wrongly accepted blow something to draw, and script() resets
        // the counter, so any draw shows up as a count above 0.
        a.script({0, 0, 0, 0, 0, 0, 0, 0});
        Command c = run(a.w(), "hit", {attack, block});
        EXPECT_EQ(c.redirect, "about:fiz") << attack << ";" << block;
        EXPECT_EQ(a.w().battle.log, "<i>старое</i>") << attack << ";" << block;
        EXPECT_EQ(a.w().rng.draws, 0u) << attack << ";" << block;
        EXPECT_EQ(a.at(kFoe).hp, 60);
        EXPECT_EQ(a.user().hp, 60);
    }
}

TEST(BattlePage, HitThatDoesNotFitTheBattleNeverStrikes) {
    // Each shape is a lambda without captures, which converts to a plain function pointer. It
    // bends a fresh arena into one state in which no blow is possible.
    struct Case {
        const char* what;
        void (*shape)(PageArena&);
        const char* redirect;
    };
    const Case cases[] = {
        {"target at 0 health", [](PageArena& a) { a.at(kFoe).hp = 0; }, "about:fiz"},
        {"target position beyond the living", [](PageArena& a) { a.w().battle.target_pos = 1; },
         "about:fiz"},
        {"no target chosen yet", [](PageArena& a) { a.w().battle.target_pos = -1; }, "about:fiz"},
        {"the user is dead", [](PageArena& a) { a.user().hp = 0; }, "about:fiz"},
        {"the battle is over", [](PageArena& a) { a.w().battle.sides.alive_count[1] = 0; },
         "about:fiz"},
        {"no battle",
         [](PageArena& a) {
             // All three marks of a battle are removed together. In the case before, only the
             // living count is 0 while the battle still runs, so the user is sent to the battle
             // page to see its end rather than to the city.
             a.w().battle.running = false;
             a.w().battle.sides.alive_count = {0, 0};
             a.user().team = 0;
         },
         "about:glavn"},
    };
    for (const Case& k : cases) {
        PageArena a;
        k.shape(a);
        a.script({0, 0, 0, 0, 0, 0, 0, 0});
        // One attack and two adjacent blocks pass the zone check, so the refusal can come only
        // from the shaped state.
        Command c = run(a.w(), "hit", {"1", "12"});
        EXPECT_EQ(c.redirect, k.redirect) << k.what;
        EXPECT_EQ(a.w().battle.log, "<i>старое</i>") << k.what;
        EXPECT_EQ(a.w().rng.draws, 0u) << k.what;
    }
}

TEST(BattlePage, SavingLoadingCreatingAndTravellingAreRefusedDuringABattle) {
    const std::vector<std::vector<std::string>> commands = {
        {"save"},    {"savecap"},    {"load"},    {"loadcap"},    {"loadpl"},
        {"capmain"}, {"capmainper"}, {"demmain"}, {"demmainper"},
    };
    // Every command gets its own arena, so the count of one message box belongs to that command
    // alone.
    for (const auto& cmd : commands) {
        PageArena a;
        // Credits, city, the queued file choice and the bytes of the save file are known
        // beforehand. The checks below compare each of them, so a command that shows the refusal
        // but still acts is caught.
        a.user().credits = 100;
        a.w().login_name = "Ратибор";
        a.write_cp1251("Ратибор.rgsav", "x");
        a.platform.chosen_files.push_back("Ратибор.rgsav");
        // The login's command runs only while its window is open.
        if (cmd[0] == "loadpl") open_window(a.w(), Window::vhod);
        Command c = run(a.w(), cmd[0]);
        EXPECT_EQ(c.redirect, "about:fiz") << cmd[0];
        ASSERT_EQ(a.platform.boxes.size(), 1u) << cmd[0];
        EXPECT_TRUE(a.platform.boxes[0].text.starts_with("Во время боя")) << cmd[0];
        EXPECT_EQ(a.user().credits, 100) << cmd[0];
        EXPECT_EQ(a.user().city, City::dedoda) << cmd[0];
        // The queued choice is still there, so the refusal came before any file was asked for.
        EXPECT_EQ(a.platform.chosen_files.size(), 1u) << cmd[0];
        std::string bytes;
        ASSERT_TRUE(read_file_bytes(utf8_of(a.dir / path_from_utf8("Ратибор.rgsav")), bytes));
        // The one-byte file must survive as it was: nothing was saved over it.
        EXPECT_EQ(bytes, "x") << cmd[0];
    }

    PageArena a;
    open_window(a.w(), Window::regpl);
    // Creation comes through the window's own action and not through a command, so it needs its
    // own refusal. The menu entry below is a third way in.
    handle_ui_action(a.w(), {"regpl.create", {{"name", "Новичок"}}});
    EXPECT_EQ(a.user().name, "Ратибор");
    ASSERT_EQ(a.platform.boxes.size(), 1u);
    EXPECT_EQ(a.platform.boxes[0].text, "Во время боя нельзя создать нового персонажа.");
    menu_action(a.w(), "Save");
    // This arena never wrote the save file itself, so finding one would mean that the menu had
    // saved during the battle.
    EXPECT_FALSE(fs::exists(a.dir / path_from_utf8("Ратибор.rgsav")));
}

TEST(KeptBattleLog, EachBattleIsKeptAsItsOwnPageBesideTheOthers) {
    Arena a;
    a.w().battle.log = "<font class=B2>Велес</font> ударил<br>\n\r<script>dv ()</script>";
    const std::time_t when = 1767225600;  // one fixed moment, the same second twice
    auto first = keep_battle_log(a.w(), when);
    // The same second gives the same base name, so the second page gets the suffix -2 instead of
    // replacing the first.
    auto second = keep_battle_log(a.w(), when);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(second->ends_with("-2.html"));
    EXPECT_EQ(files_under(a.dir / "logs").size(), 2u);  // and no half-written file beside them
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(utf8_of(a.dir / path_from_utf8(*first)), bytes));
    EXPECT_TRUE(has(bytes, utf8_to_cp1251("<font class=B2>Велес</font> ударил")));

    // The character's name becomes a directory below logs. A name that would lead out of it is
    // refused, and no path is returned.
    a.user().name = "../../etc";
    EXPECT_FALSE(keep_battle_log(a.w(), when));
    // Each UTF-8 byte outside plain ASCII is escaped, so Я becomes %D0%AF, and the space becomes
    // %20. The slashes stay as they are because they separate the parts of the path.
    EXPECT_EQ(battle_log_url("logs/Я б/x.html"), "/logs/%D0%AF%20%D0%B1/x.html");
}

TEST(KeptBattleLog, TheKeptPageHoldsTheWholeBattleThoughTheShownLogIsTrimmed) {
    PageArena a;
    a.w().battle.log.clear();
    // The shown log and the list of entries are separate stores: the first is trimmed, the second
    // is what the kept page is built from. Both start empty here.
    a.w().battle.log_entries.clear();
    // Blocks of about 100 characters: the shown log keeps only the newest 5500 or so.
    for (int i = 1; i <= 200; ++i)
        prepend_battle_log(a.w(), "<font class=date>2:5</font> удар номер " + std::to_string(i) +
                                      " и ещё немного слов для длины строки<br>\n\r" +
                                      std::string(kLogSeparator));
    // Two hundred blocks come to about 20000 characters, far over the limit, so the oldest must be
    // gone from the shown log. The space after the 1 keeps the search from matching 10 or 100.
    ASSERT_FALSE(has(a.w().battle.log, "удар номер 1 "));

    a.user().city = City::capital;
    a.w().battle.sides.alive_count[1] = 0;
    a.fiz();
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(utf8_of(a.dir / path_from_utf8(a.w().battle.log_file)), bytes));
    // Every entry, newest first, right after the heading.
    const std::string kept = cp1251_to_utf8(bytes);
    EXPECT_TRUE(has(kept, "<div class=\"log\"><font class=date>2:5</font> удар номер 200 "));
    EXPECT_TRUE(has(kept, "удар номер 1 и ещё"));
    EXPECT_LT(kept.find("номер 2 "), kept.find("номер 1 "));
    EXPECT_TRUE(kept.ends_with("</div></body></html>"));
    // Once the page is written the entries are dropped, so they cannot turn up in the page of the
    // next battle.
    EXPECT_TRUE(a.w().battle.log_entries.empty());
}

// The application pages with the shipped templates: the form for the right levels, the
// refusal text for the others, the location recorded by all but the level-4 page.
TEST(BattleHall, ApplicationPagesShowTheirFormOrTheirRefusal) {
    // The expected piece is either part of the form or the refusal, depending on the level.
    // records_location tells whether the command becomes the user's place.
    struct Case {
        const char* command;
        int level;
        const char* expected;  // a piece of the form, or the refusal
        bool records_location;
    };
    const Case cases[] = {
        {"zayavka", 1, "name=\"travma\"", true},
        {"zayavka", 0,
         "<center><b>Только с первого уровня. Вы еще не доросли до серьезных битв</b></center>",
         true},
        {"zayavkacap", 1, "onclick=\"genBattle4 ()\"", true},
        {"zayavkacap", 0,
         "<center><b>Только с первого уровня. Вы еще не доросли до серьезных битв</b></center>",
         true},
        {"zayavkadog", 4, "drwfl(\"Игрок 1\",2,4)", false},
        {"zayavkadog", 3,
         "<center><b>Только с 4-го уровня. Вы еще не доросли до серьезных битв</b></center>",
         false},
        {"zayavkanov", 0, "<font class=date>15:28</font>", true},
        {"zayavkanov", 1, "<center><br><b>Вы уже выросли из ползунков :)</b></center>", true},
        {"zayavkanovcap", 0, "drwfl(\"Игрок 1\",2,0)", true},
        {"zayavkanovcap", 1, "<center><br><b>Вы уже выросли из ползунков :)</b></center>", true},
        {"zayavkagroup", 2, "<b>3</b> (2-2) ", true},
        {"zayavkagroup", 1, "<center><b>В групповые бои только со второго уровня</b></center>",
         true},
        {"zayavkagroupcap", 2, "name=\"nlogin2\" size=\"3\" maxlength=\"2\"", true},
        {"zayavkagroupcap", 1, "<center><b>В групповые бои только со второго уровня</b></center>",
         true},
    };
    StartedWorld s;
    World& w = *s.world;
    for (const Case& k : cases) {
        w.user().level = k.level;
        // One world serves all the cases, so the place is set back to the bank each time. A
        // command that does not record itself then leaves the bank as the place.
        w.place = {Page::bank};
        Command c = run(w, k.command);
        EXPECT_TRUE(has(c.page, k.expected)) << k.command << " " << k.level;
        EXPECT_EQ(place_command(w), k.records_location ? k.command : "bank") << k.command;
        // The application page is remembered in every case, also when the level is refused and
        // when the place is not recorded. The end view of a battle uses it for the way back.
        EXPECT_EQ(w.battle.application_page, k.command);
        EXPECT_FALSE(has(c.page, "#zayava")) << k.command;
        EXPECT_FALSE(has(c.page, "#hall#")) << k.command;
        // Commands ending in cap belong to the capital, and their pages must link to the capital's
        // battle hall.
        const bool capital = std::string_view(k.command).ends_with("cap");
        EXPECT_TRUE(has(c.page, capital ? "about:poedinkicap" : "about:poedinki")) << k.command;
    }
    // The single forms without check boxes.
    w.user().level = 1;
    EXPECT_FALSE(has(run(w, "zayavkacap").page, "name=\"k\""));
    EXPECT_TRUE(has(run(w, "zayavka").page, "name=\"k\""));
    // The "travma" box changes nothing in a battle: ticked, it says so under itself.
    for (const char* command : {"zayavka", "zayavkanov", "zayavkagroup"}) {
        // The beginners' page shows its form only at level 0, while level 2 is enough for the
        // other two.
        w.user().level = std::string_view(command) == "zayavkanov" ? 0 : 2;
        const std::string form = run(w, command).page;
        EXPECT_TRUE(has(form,
                        "бой без правил (<font class=dsc>проигравшая сторона получает "
                        "инвалидность</font>)</label><div class=\"note\" id=\"travmanote\" "
                        "style=\"display:none\">В этой игре бой без правил идёт как обычный: "
                        "проигравший не получает ни травмы, ни инвалидности.</div>"))
            << command;
        EXPECT_TRUE(has(form, "name=\"travma\" onclick=\"document.getElementById('travmanote')"));
    }
}

TEST(BattleHall, ShippedBattlePagesLeaveNoPlaceholderBehind) {
    StartedWorld s;
    World& w = *s.world;
    // Level 0 is needed for the beginners' battle started below.
    w.user().level = 0;
    for (const char* hall : {"poedinki", "poedinkicap"}) {
        Command c = run(w, hall);
        EXPECT_EQ(place_command(w), hall);
        EXPECT_FALSE(has(c.page, "#equip=")) << hall;
        EXPECT_TRUE(has(c.page, "about:zayavkanov")) << hall;
    }
    // The battle is started by the command itself, so the page is checked with generated fighters
    // instead of hand-made ones.
    run(w, "startBattle", {"1", "1", "3", "3", "false"});
    ASSERT_TRUE(w.battle.running);
    const std::string page = run(w, "fiz").page;
    // Placeholders that take an argument are searched for by their opening part, up to the equals
    // sign, since the argument differs from use to use.
    for (const char* word : {"#alive#", "#plid#", "#log#", "#naneseno#", "#attacks#", "#blocks#",
                             "#obraz#", "#equip=", "#plname=", "#plnowhp=", "#targetpos#"})
        EXPECT_FALSE(has(page, word)) << word;
    // The numbers are the attacks and blocks of the bare-handed user, one and two, handed to the
    // script that lets him pick the zones.
    EXPECT_TRUE(has(page, "zonePicker(1, 2)"));
    EXPECT_TRUE(has(page, "<font class=B1>"));
}

}  // namespace
}  // namespace rg
