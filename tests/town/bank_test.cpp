#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "character/names.h"
#include "item_fixtures.h"
#include "storage/password.h"
#include "storage/savefile.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"
#include "text_checks.h"
#include "town/bank.h"

namespace rg {
namespace {

constexpr std::string_view kWarningTitle = "Zarvik by Velmar";

struct BankWorld : TestWorld {
    BankWorld() {
        write_cp1251("bank.txt", "ENTRY[#schet#][#schetvhod#]");
        write_cp1251("bankotkrit.txt", "OPEN[#schet#][#schetvhod#]");
        user().name = "Тестер";
        user().credits = 10;
    }
    // The page the main pane ends on after the command and its redirects.
    std::string go(std::string_view url) {
        RouteResult r = navigate_fully(w(), Pane::wb, url);
        pages.push_back(r.page);
        return r.page;
    }
    bankir& account() { return user().bank[1]; }
    // Opens an account with the password as the page's script sends it.
    int32_t open_account(std::string_view typed_password) {
        go("about:bankotkrit");
        const int32_t number = account().schet;
        go("about:bankotkritie=" + std::string(typed_password) + ";");
        return number;
    }
    std::vector<std::string> pages;  // every page shown, to look for the password
};

bool account_page(const std::string& page) {
    return has(page, "<H4>Управление счётом</h4>");
}

TEST(Bank, AnAccountIsOpenedLoggedIntoUsedAndClosed) {
    BankWorld t;
    World& w = t.w();
    // No account: the entry page offers one.
    std::string page = t.go("about:bank");
    EXPECT_TRUE(has(page, "Хотите открыть свой счёт? услуга платная: <B>3.00 кр.</B>"));
    EXPECT_TRUE(has(page, "][]"));  // no login form
    EXPECT_EQ(place_command(w), "bank");

    // The opening page draws a number and keeps it until the account is opened.
    page = t.go("about:bankotkrit");
    const int32_t number = t.account().schet;
    EXPECT_GE(number, kLowestAccountNumber);
    EXPECT_TRUE(has(page, "Запишите номер вашего счёта: <b>" + itos(number) + "</b>"));
    EXPECT_TRUE(has(page, "Только персонаж <b>Тестер</b> может"));
    t.go("about:bank");
    EXPECT_TRUE(has(t.go("about:bankotkrit"), "<b>" + itos(number) + "</b>"));

    // Opening takes 3 кр. and keeps only a verifier of the password (with its space).
    page = t.go("about:bankotkritie=мой%20пароль;");
    EXPECT_EQ(t.user().credits, 7);
    EXPECT_TRUE(t.account().passschet.starts_with("$argon2id$"));
    EXPECT_TRUE(has(page, "ENTRY[Ваш счёт: " + itos(number) + "]"));
    EXPECT_TRUE(has(page, "onclick=\"vhod ()\""));

    // A wrong password or number, and the refresh link before any login, lead to the entry page.
    for (std::string url : {"about:bankvhod=" + itos(number) + ";мой;",
                            "about:bankvhod=" + itos(number + 1) + ";мой%20пароль;",
                            "about:bankvhod=" + itos(number) + ";"}) {
        EXPECT_TRUE(t.go(url).starts_with("ENTRY")) << url;
        EXPECT_FALSE(w.bank_visit.logged_in) << url;
    }
    page = t.go("about:bankvhod=" + itos(number) + ";мой%20пароль;");
    EXPECT_TRUE(w.bank_visit.logged_in);
    ASSERT_TRUE(account_page(page));
    EXPECT_TRUE(has(page, "about:bankvhod=" + itos(number) + ";"));
    // The refresh button needs no password while logged in.
    EXPECT_TRUE(account_page(t.go("about:bankvhod=" + itos(number) + ";")));

    // A deposit of exactly the cash; one credit more is refused.
    page = t.go("about:bankpolojkr=7;");
    EXPECT_EQ(t.user().credits, 0);
    EXPECT_EQ(t.account().balance_kr, 7);
    EXPECT_FALSE(has(page, "Закрыть счет"));
    t.go("about:bankpolojkr=1;");
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, "Не хватает денег");
    EXPECT_EQ(t.platform.boxes[0].kind, BoxKind::warning);
    EXPECT_EQ(t.platform.boxes[0].title, kWarningTitle);
    EXPECT_EQ(t.account().balance_kr, 7);

    // Withdrawing the whole balance brings back the close button.
    page = t.go("about:banksniatkr=8;");
    EXPECT_EQ(t.platform.boxes.back().text, "У вас на счету нету стока денег");
    EXPECT_EQ(t.account().balance_kr, 7);
    page = t.go("about:banksniatkr=7;");
    EXPECT_EQ(t.user().credits, 7);
    EXPECT_EQ(t.account().balance_kr, 0);
    EXPECT_TRUE(has(page, "name=close value=\"Закрыть счет\" onclick=\"closeschet ()\""));

    // A new password with a space; the old one no longer opens the account.
    t.go("about:bankpass=новый%20пароль;");
    EXPECT_TRUE(t.go("about:bank").starts_with("ENTRY"));
    EXPECT_FALSE(w.bank_visit.logged_in);
    EXPECT_TRUE(t.go("about:bankvhod=" + itos(number) + ";мой%20пароль;").starts_with("ENTRY"));
    EXPECT_TRUE(account_page(t.go("about:bankvhod=" + itos(number) + ";новый%20пароль;")));

    // Closing drops the number and the password and logs out.
    page = t.go("about:bankclose");
    EXPECT_TRUE(has(page, "Хотите открыть свой счёт?"));
    EXPECT_EQ(t.account().schet, 0);
    EXPECT_TRUE(t.account().passschet.empty());
    EXPECT_FALSE(w.bank_visit.logged_in);

    // No page ever showed a password.
    for (const auto& p : t.pages) {
        EXPECT_FALSE(has(p, "пароль;")) << p;
        EXPECT_FALSE(has(p, "мой пароль")) << p;
        EXPECT_FALSE(has(p, "новый пароль")) << p;
    }
}

TEST(Bank, CommandsOfTheAccountPageNeedTheLogin) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.account().balance_kr = 5;
    t.user().euro_credits = 2;
    const std::string urls[] = {"about:bankpolojkr=3;",   "about:banksniatkr=3;",
                                "about:banksniatekr=1;",  "about:bankobmene=1;",
                                "about:bankpass=другой;", "about:banknotepad=текст;",
                                "about:bankclose",        "about:bankotkritie=ещё;"};
    const std::string verifier = t.account().passschet;
    for (const auto& url : urls) {
        EXPECT_TRUE(t.go(url).starts_with("ENTRY")) << url;
        EXPECT_EQ(t.user().credits, 7) << url;
        EXPECT_EQ(t.account().balance_kr, 5) << url;
        EXPECT_EQ(t.user().euro_credits, 2) << url;
        EXPECT_EQ(t.account().passschet, verifier) << url;
        EXPECT_EQ(t.account().schet, number) << url;
        EXPECT_TRUE(t.account().notepad.empty()) << url;
    }
}

// Only whole amounts from 1 move: anything else (0.4 кр., nothing, a sign, a word) moves
// nothing, and a warning says what the bank takes, in the money of the field.
TEST(Bank, AmountsThatAreNotWholeFromOneMoveNothingAndSayWhatTheBankTakes) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    t.account().balance_kr = 5;
    t.account().balance_ekr = 5;
    t.user().euro_credits = 2;
    t.user().credits = 7.4;
    const std::string kr =
        "Банк принимает только целые суммы — не меньше 1 кр., без дробной части.";
    const std::string ekr =
        "Банк принимает только целые суммы — не меньше 1 екр., без дробной части.";
    struct Case {
        const char* command;
        const std::string& warning;
        bool account_page;
    };
    const Case cases[] = {
        {"bankpolojkr", kr, true}, {"banksniatkr", kr, true}, {"banksniatekr", ekr, true},
        {"bankobmene", ekr, true}, {"obmen", kr, false},      {"obmene", kr, false},
    };
    for (const Case& c : cases)
        for (std::string a : {"0.4", "0,4", "0", "-5", "abc", "", "1.5", "+3", " 2"}) {
            if (!c.account_page) t.go("about:bankvhod=" + itos(number) + ";тайна;");
            const std::string url = "about:" + std::string(c.command) + "=" + a + ";";
            const size_t boxes = t.platform.boxes.size();
            const std::string page = t.go(url);
            EXPECT_EQ(account_page(page), c.account_page) << url;
            EXPECT_EQ(t.user().credits, 7.4) << url;
            EXPECT_EQ(t.user().euro_credits, 2) << url;
            EXPECT_EQ(t.account().balance_kr, 5) << url;
            EXPECT_EQ(t.account().balance_ekr, 5) << url;
            ASSERT_EQ(t.platform.boxes.size(), boxes + 1) << url;
            EXPECT_EQ(t.platform.boxes.back().text, c.warning) << url;
            EXPECT_EQ(t.platform.boxes.back().kind, BoxKind::warning) << url;
            EXPECT_EQ(t.platform.boxes.back().title, kWarningTitle) << url;
        }
    // An amount beyond what the bank counts, and a deposit the account cannot hold. (Changing
    // cash showed the entry page, which logged out.)
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    t.go("about:bankpolojkr=99999999999;");
    EXPECT_EQ(t.platform.boxes.back().text, "Банк не принимает сумм больше 2147483647 кр.");
    t.account().balance_kr = 2147483647;
    t.go("about:bankpolojkr=1;");
    EXPECT_EQ(t.platform.boxes.back().text, "На счету не может лежать больше 2147483647 кр.");
    EXPECT_EQ(t.user().credits, 7.4);
    // A whole amount moves as before, without a word.
    t.account().balance_kr = 5;
    const size_t boxes = t.platform.boxes.size();
    t.go("about:bankpolojkr=7;");
    EXPECT_EQ(t.account().balance_kr, 12);
    EXPECT_NEAR(t.user().credits, 0.4, 1e-9);
    EXPECT_EQ(t.platform.boxes.size(), boxes);
}

TEST(Bank, ExchangesFollowTheirRates) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    t.user().credits = 300;
    t.user().euro_credits = 5;
    // On the account page 1 екр. = 10 кр.
    t.go("about:bankobmene=6;");
    EXPECT_EQ(t.platform.boxes.back().text, "У вас нету стока денег");
    t.go("about:bankobmene=5;");
    EXPECT_EQ(t.user().credits, 350);
    EXPECT_EQ(t.user().euro_credits, 0);
    // Without an account 100 кр. = 1 екр.
    const size_t boxes = t.platform.boxes.size();
    EXPECT_TRUE(t.go("about:obmen=250;").starts_with("ENTRY"));
    EXPECT_EQ(t.user().credits, 100);
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 2.5);
    t.go("about:obmene=100;");
    EXPECT_EQ(t.user().credits, 200);
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 1.5);
    t.go("about:obmene=200;");
    t.go("about:obmen=201;");
    ASSERT_EQ(t.platform.boxes.size(), boxes + 2);
    EXPECT_EQ(t.platform.boxes[boxes].text, "У вас не достаточно денег.");
    EXPECT_EQ(t.platform.boxes[boxes + 1].text, "У вас не достаточно денег.");
    EXPECT_EQ(t.user().credits, 200);
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 1.5);
    // The bank's euro-credit balance only shrinks. (Exchanging cash showed the entry page,
    // which logged out.)
    EXPECT_FALSE(t.w().bank_visit.logged_in);
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    t.account().balance_ekr = 3;
    t.go("about:banksniatekr=3;");
    EXPECT_EQ(t.account().balance_ekr, 0);
    EXPECT_DOUBLE_EQ(t.user().euro_credits, 4.5);
}

TEST(Bank, OpeningNeedsAPasswordAndThreeCredits) {
    {
        BankWorld t;
        t.go("about:bankotkrit");
        for (std::string p : {"", "%20"}) {
            EXPECT_TRUE(t.go("about:bankotkritie=" + p + ";").starts_with("OPEN")) << p;
            EXPECT_TRUE(t.account().passschet.empty());
            EXPECT_EQ(t.user().credits, 10);
        }
    }
    {
        BankWorld t;
        t.user().credits = 3;
        t.open_account("тайна");
        EXPECT_EQ(t.user().credits, 0);
        EXPECT_TRUE(account_open(t.user()));
    }
    {
        BankWorld t;
        t.user().credits = 2.5;
        const std::string page = (t.go("about:bankotkrit"), t.go("about:bankotkritie=тайна;"));
        EXPECT_EQ(box_texts(t.platform),
                  std::vector<std::string>{" У вас не достаточно денег для открытия счёта ! "});
        EXPECT_TRUE(has(page, "Хотите открыть свой счёт?"));
        EXPECT_EQ(t.account().schet, 0);
        EXPECT_TRUE(t.account().passschet.empty());
        EXPECT_EQ(t.user().credits, 2.5);
    }
}

TEST(Bank, TheNotepadKeepsTextBeforeTheSemicolonAndCannotOpenMarkup) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    // The router ends the argument at the ";".
    std::string page = t.go("about:banknotepad=Долг%20Васе:%205;потом;");
    EXPECT_EQ(t.account().notepad, "Долг Васе: 5");
    EXPECT_TRUE(has(page, "<TEXTAREA name=notepad rows=11 cols=67>Долг Васе: 5</TEXTAREA>"));
    // Kept as typed (but for the field separator), escaped where it goes into the page.
    page = t.go("about:banknotepad=</TEXTAREA><script>x(\"a\"|'b')</script>&;");
    EXPECT_EQ(t.account().notepad, "</TEXTAREA><script>x(\"a\"¦'b')</script>&");
    EXPECT_TRUE(has(page, "<TEXTAREA name=notepad rows=11 cols=67>&lt;/TEXTAREA&gt;&lt;script&gt;"))
        << page;
    EXPECT_FALSE(has(page, "<script>"));
    // A placeholder in the notepad is filled like any other on the page.
    t.go("about:banknotepad=#gKr#;");
    EXPECT_EQ(t.account().notepad, "#gKr#");
}

// A save file travels between players: a notepad read from one is text in the page too, and the
// escaped notepads that older saves hold read as they did.
TEST(Bank, ANotepadFromASaveFileIsTextInsideTheTextArea) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"</TEXTAREA><img src=x onerror=alert(1)>",
         "&lt;/TEXTAREA&gt;&lt;img src=x onerror=alert(1)&gt;</TEXTAREA>"},
        {"\"'><script>x()</script>", "&quot;&apos;&gt;&lt;script&gt;x()&lt;/script&gt;</TEXTAREA>"},
        {"&lt;b&gt; старая запись", "&lt;b&gt; старая запись</TEXTAREA>"},
    };
    for (const auto& k : cases) {
        BankWorld t;
        const int32_t number = t.open_account("тайна");
        player saved = t.user();
        saved.bank[1].notepad = k.stored;
        ASSERT_TRUE(write_save(t.w(), "Тестер.rgsav", saved, 0));
        ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
        const std::string page = t.go("about:bankvhod=" + itos(number) + ";тайна;");
        EXPECT_TRUE(has(page, std::string("rows=11 cols=67>") + k.shown)) << k.stored << page;
        EXPECT_FALSE(has(page, "<img src=x")) << k.stored;
        EXPECT_FALSE(has(page, "<script>")) << k.stored;
    }
}

// The notepad is repeated in every item group of the save: its length is bounded, and a longer
// text is refused with the old notepad kept.
TEST(Bank, ANotepadLongerThanItsBoundIsRefused) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    std::string longest;
    for (size_t i = 0; i < kMaxNotepadLength; ++i) longest += "ж";
    t.go("about:banknotepad=" + longest + ";");
    EXPECT_EQ(t.account().notepad, longest);
    EXPECT_TRUE(t.platform.boxes.empty());
    t.go("about:banknotepad=" + longest + "ж;");
    EXPECT_EQ(t.account().notepad, longest);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].kind, BoxKind::warning);
    EXPECT_TRUE(has(t.platform.boxes[0].text, "не больше 1000 знаков")) << t.platform.boxes[0].text;
}

TEST(Bank, TheLoginMarkGoesWithLoadingAndThePasswordNeverReachesTheSaveFile) {
    BankWorld t;
    const int32_t number = t.open_account("секрет%20дня");
    t.go("about:bankvhod=" + itos(number) + ";секрет%20дня;");
    ASSERT_TRUE(t.w().bank_visit.logged_in);
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    std::string bytes;
    ASSERT_TRUE(read_file_bytes(utf8_of(t.dir / path_from_utf8("Тестер.rgsav")), bytes));
    const std::string text = cp1251_to_utf8(unscramble(bytes));
    EXPECT_FALSE(has(text, "секрет"));
    EXPECT_TRUE(has(text, t.account().passschet));

    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_FALSE(t.w().bank_visit.logged_in);
    EXPECT_TRUE(t.go("about:bankpolojkr=1;").starts_with("ENTRY"));
    // The number survives the load: the opening page is not offered again.
    EXPECT_TRUE(has(t.go("about:bank"), "Ваш счёт: " + itos(number)));
    EXPECT_TRUE(account_page(t.go("about:bankvhod=" + itos(number) + ";секрет%20дня;")));
}

// Only a login that gives a password checks one: a request with the number alone never reaches
// the digest, even for an account whose verifier an empty password would match.
TEST(Bank, ARequestWithoutAPasswordNeverChecksOne) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.account().passschet = *make_password_verifier("");
    for (std::string url :
         {"about:bankvhod=" + itos(number) + ";", "about:bankvhod=" + itos(number) + ";;"}) {
        EXPECT_TRUE(t.go(url).starts_with("ENTRY")) << url;
        EXPECT_FALSE(t.w().bank_visit.logged_in) << url;
    }
}

TEST(Bank, ANewPasswordMustNotBeEmpty) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    const std::string verifier = t.account().passschet;
    for (std::string p : {"", "%20"}) {
        EXPECT_TRUE(account_page(t.go("about:bankpass=" + p + ";"))) << p;
        EXPECT_EQ(t.account().passschet, verifier) << p;
    }
}

TEST(Bank, CreatingACharacterEndsTheOpenSession) {
    BankWorld t;
    const int32_t number = t.open_account("тайна");
    t.go("about:bankvhod=" + itos(number) + ";тайна;");
    ASSERT_TRUE(t.w().bank_visit.logged_in);
    open_window(t.w(), Window::regpl);
    handle_ui_action(t.w(), {"regpl.create", {{"name", "Новичок"}}});
    EXPECT_EQ(t.user().name, "Новичок");
    EXPECT_FALSE(t.w().bank_visit.logged_in);
    EXPECT_TRUE(t.go("about:bankpolojkr=1;").starts_with("ENTRY"));
}

TEST(Bank, AProvisionalNumberSurvivesSavingAndLoading) {
    BankWorld t;
    t.go("about:bankotkrit");
    const int32_t number = t.account().schet;
    ASSERT_TRUE(save_game(t.w(), "Тестер.rgsav"));
    t.account().schet = 0;
    ASSERT_TRUE(load_game(t.w(), "Тестер.rgsav"));
    EXPECT_TRUE(has(t.go("about:bank"), "Хотите открыть свой счёт?"));
    EXPECT_TRUE(has(t.go("about:bankotkrit"), "<b>" + itos(number) + "</b>"));
}

TEST(Bank, TheDrawnNumberIsNeverBelowTheLowest) {
    struct Case {
        std::vector<int> draws;
        int32_t level;
        uint16_t wins;
        int32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 5, 5, kLowestAccountNumber},
        {{0, 0, 0, 0, 0, 0, 28393}, 5, 5, kLowestAccountNumber + 28393},
        {{12000, 0, 0, 937, 0, 0, 7}, 1, 1, kLowestAccountNumber + 7},  // 12937: drawn again
        {{12000, 0, 0, 938, 0, 0}, 1, 1, 12938},                        // just enough
        {{1, 2, 3, 4, 2, 6}, 3, 7, 1 + 2 + 3 + 4 + 2 * 11573 + 6},
    };
    for (const auto& c : cases) {
        Rng rng;
        rng.script.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(draw_account_number(rng, c.level, c.wins), c.expected);
    }
    Rng rng;
    seed(rng, 7);
    for (int i = 0; i < 2000; ++i) EXPECT_GE(draw_account_number(rng, i % 3, 0), 12938);
}

}  // namespace
}  // namespace rg
