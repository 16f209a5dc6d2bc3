// Every operation that moves money leaves both balances on whole hundredths, so that the panel's
// general number form shows money as money.
#include <gtest/gtest.h>

#include <functional>

#include "app/commands.h"
#include "base/money.h"
#include "base/text.h"
#include "item_fixtures.h"
#include "storage/password.h"
#include "storage/savefile.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// Checks round_money in two ways for each amount: the text the general form gives, and equality
// with the double that text parses to. The second check is the stricter one, because two different
// doubles can share one short text.
TEST(Money, RoundsToTheNearestHundredthOfTheDecimalValue) {
    struct Case {
        double amount;
        const char* shown;
    };
    // Halves go away from zero, judged on the decimal as written. 0.075 and 0.175 are stored
    // slightly below those decimals, yet must give 0.08 and 0.18, and -0.075 gives -0.08. Just
    // under the half, 0.004999 falls to 0.
    const Case cases[] = {
        {9.06 - 8.2, "0.86"},
        {0.1 + 0.2, "0.3"},
        {0.860000000000001, "0.86"},
        {0.075, "0.08"},
        {0.175, "0.18"},
        {0.125, "0.13"},
        {0.005, "0.01"},
        {0.004999, "0"},
        {-0.075, "-0.08"},
        {-0.001, "0"},
        {1.8, "1.8"},
        {12.5, "12.5"},
        {1234567.891, "1234567.89"},
        {3.7000000000000002, "3.7"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        const double r = round_money(c.amount);
        EXPECT_EQ(format_general(r), c.shown) << c.amount;
        EXPECT_EQ(r, parse_double(c.shown).value()) << c.amount;
    }
    // Minus zero compares equal to zero, so the equality check in the loop cannot see the sign; it
    // is tested on its own.
    EXPECT_FALSE(std::signbit(round_money(-0.001)));
    double balance = 9.06;
    // Spending is adding a negative amount, and add_money rounds the balance in place: 9.06 less
    // 8.2 must leave 0.86 without binary residue.
    add_money(balance, -8.2);
    EXPECT_EQ(format_general(balance), "0.86");
}

// A character in a game folder with the few templates the commands below end on.
struct MoneyWorld : TestWorld {
    // The templates carry both money placeholders, so the pages that commands end on have
    // something to fill in.
    MoneyWorld() {
        for (const char* t :
             {"bank.txt", "bankotkrit.txt", "kuz.txt", "kuzcap.txt", "trade.txt", "prodgos.txt",
              "heal.txt", "grav.txt", "shop.txt", "clani.txt", "vokz.txt", "vokzcap.txt",
              "main.txt", "maincap.txt", "pered.txt", "glavn.txt"})
            write_cp1251(t, "PAGE Деньги: #gKr# кр. Еврокр: #geKr# екр.");
        user().name = "Счетовод";
        user().level = 5;
    }
    void go(std::string_view url) { navigate_fully(w(), Pane::wb, url); }
};

// Each case gets its own world, sets both balances, runs one operation and compares both balances
// with their decimal texts. The starting amounts are picked so that a fraction survives the
// operation, or so that nothing at all is left.
TEST(Money, EveryOperationLeavesWholeHundredths) {
    struct Case {
        const char* what;
        double credits, euro;
        std::function<void(MoneyWorld&)> act;
        const char* credits_after;
        const char* euro_after;
    };
    // The price follows from the two balances: 9.06 to 0.86 is a ticket of 8.2, 3.5 to 0.1 one of
    // 3.4.
    const Case cases[] = {
        {"ticket to CapitalCity", 9.06, 0, [](MoneyWorld& t) { t.go("about:capmain"); }, "0.86",
         "0"},
        {"ticket to DedodaZoze", 3.5, 0,
         [](MoneyWorld& t) {
             // The return trip begins in the capital, so the city is set before the command runs.
             t.user().city = City::capital;
             t.go("about:demmain");
         },
         "0.1", "0"},
        {"state shop purchase", 0.3, 0,
         [](MoneyWorld& t) {
             set_catalogue(t.w(), {make_item("cap", kSlotHelmet, 0.1)});
             t.go("about:buy=1;1;");
         },
         "0.2", "0"},
        {"selling to the state for half the price", 0.1, 0,
         [](MoneyWorld& t) {
             // Half of 0.15 is 0.075, and 0.1 + 0.075 = 0.175 becomes 0.18. The sum is rounded
             // once; the half is not rounded first.
             give(t.user(), make_item("cap", kSlotHelmet, 0.15));
             t.go("about:dropItemprod=1;");
         },
         "0.18", "0"},
        {"commission purchase", 1.1, 0,
         [](MoneyWorld& t) {
             set_catalogue(t.w(), {make_item("cap", kSlotHelmet, 1)});
             // The offer's 0.29 is charged, not the catalogue cost of 1: 1.1 - 0.29 = 0.81.
             t.w().trade.buy_table = {{"cap", {0}, {10}, {0.29}}};
             t.go("about:tradeBuyItem=0;0;");
         },
         "0.81", "0"},
        {"commission sale", 0.2, 0,
         [](MoneyWorld& t) {
             give(t.user(), make_item("cap", kSlotHelmet, 1));
             // Set after the item is given, replacing the whole table, so that entry 1 has the
             // single offer of 0.7 which the command names.
             t.w().trade.sell_table = {{0.7}};
             t.go("about:tradeSellItem=1;0.7;");
         },
         "0.9", "0"},
        {"repair for exactly the money in hand", 3.7, 0,
         [](MoneyWorld& t) {
             item it = make_item("cap", kSlotHelmet, 1);
             // Wear of 37 costs 3.7 here, the whole balance: the repair must go through and leave
             // exactly 0.
             it.wear = 37;
             give(t.user(), it);
             t.go("about:repair=1;");
         },
         "0", "0"},
        {"engraving", 30.3, 0,
         [](MoneyWorld& t) {
             give(t.user(), make_item("sword", kSlotWeapon, 1));
             t.go("about:vigr=1;x;");
         },
         "0.3", "0"},
        {"healer", 18.3, 0,
         [](MoneyWorld& t) {
             t.user().stats[stat::strength] = 5;
             t.user().stats[stat::dexterity] = 4;
             t.go("about:moveStat=strength;dexterity;");
         },
         "0.3", "0"},
        {"changing кр. into екр.", 20.3, 0.1, [](MoneyWorld& t) { t.go("about:obmen=20;"); }, "0.3",
         "0.3"},
        {"changing екр. into кр.", 0.1, 1.3, [](MoneyWorld& t) { t.go("about:obmene=100;"); },
         "100.1", "0.3"},
        {"opening a bank account", 3.3, 0,
         [](MoneyWorld& t) {
             // Two steps: the opening page first, then the password. The account costs 3 of the
             // 3.3 кр.
             t.go("about:bankotkrit");
             t.go("about:bankotkritie=тайна;");
         },
         "0.3", "0"},
        {"deposit", 5.3, 0,
         [](MoneyWorld& t) {
             t.user().bank[1].schet = 123456;
             // The account stores a verifier made from the password, while the login below passes
             // the password itself.
             t.user().bank[1].passschet = make_password_verifier("тайна").value();
             // The deposit goes to the account entered here, so the login has to come first.
             t.go("about:bankvhod=123456;тайна;");
             t.go("about:bankpolojkr=5;");
         },
         "0.3", "0"},
        {"founding a clan", 500.3, 0, [](MoneyWorld& t) { t.go("about:vsiatclan=3;"); }, "0.3",
         "0"},
    };
    for (const auto& c : cases) {
        MoneyWorld t;
        t.user().credits = c.credits;
        t.user().euro_credits = c.euro;
        c.act(t);
        // Exactly the amount the text stands for, not merely one the text form rounds to it.
        EXPECT_EQ(t.user().credits, parse_double(c.credits_after).value()) << c.what;
        // The currency an operation does not touch is compared too, so a charge to the wrong
        // balance fails the case.
        EXPECT_EQ(t.user().euro_credits, parse_double(c.euro_after).value()) << c.what;
        EXPECT_EQ(format_general(t.user().credits), c.credits_after) << c.what;
    }
}

// Subtracting 5 from 5.3 and adding it to 0.1 must give 0.3 and 5.1 exactly, for the sender in
// memory and the receiver on disk.
TEST(Money, ATransferLeavesBothCharactersOnWholeHundredths) {
    MoneyWorld t;
    t.user().credits = 5.3;
    player other = t.user();
    other.name = "Получатель";
    other.credits = 0.1;
    ASSERT_TRUE(write_save(t.w(), "Получатель.rgsav", other, 0));
    // The answer to the file chooser is queued before the command, which takes the receiver from
    // it.
    t.platform.chosen_files.push_back("Получатель.rgsav");
    t.go("about:peredacha=1;5;");
    EXPECT_EQ(t.user().credits, 0.3);
    // The receiver exists only as a save file, so its new balance is read back from there.
    player back = t.w().players[0];
    uint32_t time = 0;
    ASSERT_TRUE(read_save(t.w(), "Получатель.rgsav", back, time));
    EXPECT_EQ(back.credits, 5.1);
}

// Rounding belongs to loading, not to writing: the long fraction reaches the file as it is, and
// read_save returns 0.86 and 0.3.
TEST(Money, ASaveHoldingALongerFractionLoadsRounded) {
    MoneyWorld t;
    player c = t.user();
    c.credits = 0.860000000000001;
    c.euro_credits = 0.30000000000000004;
    ASSERT_TRUE(write_save(t.w(), "Счетовод.rgsav", c, 0));
    // The file keeps the format: the amount as the general form writes it.
    EXPECT_TRUE(has(save_text(c, 0), "|0.860000000000001|"));
    player loaded = t.w().players[0];
    uint32_t time = 0;
    ASSERT_TRUE(read_save(t.w(), "Счетовод.rgsav", loaded, time));
    EXPECT_EQ(loaded.credits, 0.86);
    EXPECT_EQ(loaded.euro_credits, 0.3);
}

}  // namespace
}  // namespace rg
