/*
 * Exercises the commission shop, where the player buys from a table of drawn offers and sells
 * backpack items to drawn buyers. The first tests feed scripted random draws to the functions that
 * fill the tables and check price, wear and durability. The later ones mostly set the tables by
 * hand, run the page, sort and trade commands, and check money, backpack and tables afterwards.
 * Row n of the sell table belongs to backpack entry n + 1, so both must change together. The
 * tables live in the world and are drawn again when a page is opened after a refresh mark was set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/clock.h"
#include "app/commands.h"
#include "app/shell.h"
#include "app/timers.h"
#include "base/text.h"
#include "character/trade_rows.h"
#include "item_fixtures.h"
#include "run_command.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// Draws are consumed in the order given, so a script has to match the exact sequence in which the
// tested code asks for numbers; an added or reordered draw there shifts the meaning of all that
// follow. Assigning also drops draws left over from an earlier script.
void script(World& w, std::initializer_list<int> draws) {
    w.rng.script.assign(draws.begin(), draws.end());
}

// The templates mark where the generated list begins, and the two cities use differently named
// placeholders for the same parts. The picture folder is set to its own placeholder so that
// expected rows hold no real path.
struct TradeWorld : TestWorld {
    TradeWorld() {
        write_cp1251("trade.txt",
                     "[#tradeTitle#]{#sortFuncName#}{#sortFuncName#}LIST:#tradeItems#");
        write_cp1251("tradecap.txt", "[#tradeTitlecap#]{#sortFuncNamecap#}LIST:#tradeItemscap#");
        w().image_path = "#gpath#";
    }
    std::string list(std::string name) {
        std::string page = run(w(), std::move(name)).page;
        return page.substr(page.find("LIST:") + 5);
    }
};

// Every draw of the price of a sell offer, for a few costs.
TEST(CommissionRules, SellOfferPrices) {
    TradeWorld t;
    World& w = t.w();
    // The bounds cover all eleven draws of a cost; hundredths tells whether its offers keep two
    // decimals or are whole numbers.
    struct Case {
        double cost;
        double lowest, highest;
        bool hundredths;
    };
    const Case cases[] = {
        {100, 90, 99, false},  // a draw of 100 % becomes 99
        {1000, 900, 999, false},
        {20, 18, 19.8, true},      // up to 20 кр. the hundredths stay, rounded down
        {7.77, 6.77, 7.69, true},  // a draw of 100 % is c - 1, here below 90 %
        {0, -1, -1, true},         // a free item is offered -1
    };
    for (const Case& k : cases) {
        std::set<double> seen;
        for (int d = 0; d <= 10; ++d) {
            // The first draw is the number of buyers, the second the price: draw d offers 90 + d
            // percent of the cost. For 7.77, draw 9 gives 99 %, 7.6923, rounded down to 7.69,
            // while draw 10 gives 7.77 - 1 = 6.77.
            script(w, {1, d});
            const std::vector<double> row = draw_sell_row(w, k.cost, 0);
            ASSERT_EQ(row.size(), 1u);
            const double g = row[0];
            // Collecting the prices lets the check after the loop prove that the upper bound is
            // really reached. That lookup compares doubles exactly, unlike the range checks with
            // their tolerance.
            seen.insert(g);
            EXPECT_GE(g, k.lowest - 1e-9) << k.cost << " draw " << d;
            EXPECT_LE(g, k.highest + 1e-9) << k.cost << " draw " << d;
            if (k.cost > 0) {
                EXPECT_LT(g, k.cost);
            }
            // Scaled by 100 or by 1, a correctly rounded price is a whole number; the tolerance
            // absorbs the binary error of values such as 7.69.
            const double scale = k.hundredths ? 100 : 1;
            EXPECT_NEAR(g * scale, std::round(g * scale), 1e-6) << k.cost << " draw " << d;
        }
        EXPECT_TRUE(seen.count(k.highest) || k.cost == 0) << k.cost;
    }
    script(w, {1, 10});
    EXPECT_EQ(draw_sell_row(w, 100, 0), std::vector<double>{99});
    // With no bonus a row has 0, 1 or 2 buyers; the bonus adds more.
    for (int n : {0, 1, 2, 5}) {
        // Just the number of buyers is scripted, as the prices play no part here. A draw of 5 is
        // cut to 2.
        script(w, {n});
        EXPECT_EQ(draw_sell_row(w, 50, 0).size(), static_cast<size_t>(std::min(n, 2)));
    }
    // With a bonus of 3 a draw of 4 stands, where without one it would have been cut to 2.
    script(w, {4});
    EXPECT_EQ(draw_sell_row(w, 50, 3).size(), 4u);
}

TEST(CommissionRules, BuyOffers) {
    TradeWorld t;
    World& w = t.w();
    // The two items take different paths: the one with a maximum of 10 keeps it and uses no draw
    // for it, the one with 50 gets a drawn maximum between 40 and 50. Their costs also fall on
    // both sides of the limit for keeping hundredths.
    item ten = make_item("ten", kSlotHelmet, 1000);
    ten.durability = 10;
    item fifty = make_item("fifty", kSlotHelmet, 15);
    fifty.durability = 50;
    set_catalogue(w, {ten, fifty});
    size_t at_cost_minus_one = 0;
    std::set<uint16_t> durabilities_50;
    for (int d = 0; d < 20; ++d) {
        // ten: picked, 1 offer, wear 9, price draw d; fifty: picked, 1 offer, durability draw d,
        // wear 0, price draw d.
        script(w, {0, 1, 9, d, 0, 1, d, 0, d});
        draw_buy_table(w);
        ASSERT_EQ(w.trade.buy_table.size(), 2u);
        const TradeBuyGroup& a = w.trade.buy_table[0];  // sorted by cost: the dearer first
        const TradeBuyGroup& b = w.trade.buy_table[1];
        ASSERT_EQ(a.shortname, "ten");
        EXPECT_EQ(a.durability[0], 10);
        EXPECT_EQ(a.wear[0], 9);
        EXPECT_LE(a.price[0], 999);
        EXPECT_GE(a.price[0], 900);
        // The comparison adds 1 or 0. Ten of the twenty price draws end at 999, so an offer just
        // below the catalogue price is by far the most frequent one.
        at_cost_minus_one += a.price[0] == 999;
        EXPECT_GE(b.durability[0], 40);
        EXPECT_LE(b.durability[0], 50);
        durabilities_50.insert(b.durability[0]);
        // For the cheap item the cap lies one hundredth below the cost, 15 - 0.01, whereas the
        // dear item stays a whole unit below.
        EXPECT_LE(b.price[0], 14.99 + 1e-9);  // never dearer than the catalogue
        EXPECT_NEAR(b.price[0] * 100, std::round(b.price[0] * 100), 1e-6);
    }
    EXPECT_EQ(at_cost_minus_one, 10u);  // half of the twenty draws
    // The set is ordered, so its first and last elements are the smallest and largest durability
    // seen; both ends of the range must occur.
    EXPECT_EQ(*durabilities_50.begin(), 40);
    EXPECT_EQ(*durabilities_50.rbegin(), 50);
}

// Wear, durability and price are parallel vectors: index j in all three describes one offer, so
// they must have equal lengths.
TradeBuyGroup group(std::string shortname, std::vector<uint16_t> wear, std::vector<double> price) {
    TradeBuyGroup g;
    g.shortname = std::move(shortname);
    // Copied rather than moved, because the next line still needs the size of wear.
    g.wear = wear;
    g.durability.assign(wear.size(), 20);
    g.price = std::move(price);
    return g;
}

struct BuyWorld : TradeWorld {
    // The position in buy_table is the group number used in links: helm 0, the artefact 1, an
    // empty group 2, boots 3. The order matters to the tests below.
    BuyWorld() {
        item relic = make_item("relic", kSlotWeapon, 50);
        relic.art = true;
        set_catalogue(
            w(), {make_item("helm", kSlotHelmet, 30), relic, make_item("boots", kSlotBoots, 12)});
        w().trade.buy_table = {group("helm", {3, 4}, {27, 28}), group("relic", {1}, {45}),
                               group("", {}, {}), group("boots", {5}, {11.5})};
    }
};

TEST(CommissionBuy, ListSkipsArtefactsAndEmptyGroups) {
    BuyWorld t;
    const std::string page = run(t.w(), "tradeBuy").page;
    EXPECT_EQ(place_command(t.w()), "tradeBuy");
    EXPECT_TRUE(page.starts_with("[Покупка]{sortTradeBuyTable}{sortTradeBuyTable}"));
    const std::string list = page.substr(page.find("LIST:") + 5);
    EXPECT_FALSE(has(list, "relic"));
    // The durability line describes the catalogue item, 0/100, while the link shows the wear and
    // maximum of the offer, 5/20. The link keeps group number 3 although two groups before it are
    // not shown; the empty one takes no row colour.
    const std::string boots =
        "<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/boots.gif\" ></TD><TD "
        "valign=top><a href=#>boots<br>\n\r</a>Долговечность: 0/100<br>\n\rСтоимость: 12 "
        "кр.<br>\n\r<b>Предложения</b><br>\n\r&nbsp; <a href='about:tradeBuyItem=3;0;'>купить с "
        "износом 5/20 за 11.5 кр.</a><br></TD></TR>";
    // helm takes the first colour, the artefact the second, so boots is grey again.
    EXPECT_TRUE(
        list.starts_with("<TR bgcolor=#C7C7C7><TD align=center><IMG "
                         "SRC=\"#gpath#/helm.gif\" >"));
    EXPECT_TRUE(has(list, "about:tradeBuyItem=0;1;'>купить с износом 4/20 за 28 кр."));
    EXPECT_TRUE(list.ends_with(boots)) << list;
    // The capital's page links to its own buying command and shows the name without a link target.
    const std::string cap = run(t.w(), "tradeBuycap").page;
    EXPECT_TRUE(has(cap, "about:tradeBuyItemcap=3;0;"));
    EXPECT_TRUE(has(cap, "valign=top><a>boots"));
    t.w().trade.buy_table.clear();
    EXPECT_EQ(t.list("tradeBuy"),
              "<TR bgcolor=#C7C7C7><td align=center>Список предложений пуст.</rd></tr>");
}

TEST(CommissionBuy, BuyingTheOnlyOfferRemovesTheGroupFromTheList) {
    BuyWorld t;
    player& u = t.user();
    u.credits = 20;
    Command c = run(t.w(), "tradeBuyItem", {"3", "0"});
    EXPECT_EQ(c.redirect, "about:tradeBuy");
    EXPECT_DOUBLE_EQ(u.credits, 8.5);
    // The reserved entry 0 counts, so 2 means one owned item.
    ASSERT_EQ(u.inv_count, 2);
    EXPECT_EQ(u.invent[1].shortname, "boots");
    EXPECT_EQ(u.invent[1].wear, 5);
    // Wear and maximum come from the offer, not from the catalogue item.
    EXPECT_EQ(u.invent[1].durability, 20);
    EXPECT_DOUBLE_EQ(u.invent[1].cost, 12);  // the catalogue price stays
    // Buying adds a row to the sell table for the new entry, which keeps the rows in step with the
    // backpack.
    EXPECT_EQ(t.w().trade.sell_table.size(), 1u);
    EXPECT_EQ(t.w().trade.buy_table.size(), 4u);  // the group stays, empty
    EXPECT_FALSE(has(t.list("tradeBuy"), "boots"));
    // The last offer moves into the place of the one bought.
    u.credits = 100;
    // Offer 0 of the helm costs 27, leaving 73. The offer of 28 then becomes number 0, and its
    // wear of 4 has to move with its price.
    run(t.w(), "tradeBuyItemcap", {"0", "0"});
    EXPECT_EQ(t.w().trade.buy_table[0].price, std::vector<double>{28});
    EXPECT_EQ(t.w().trade.buy_table[0].wear, std::vector<uint16_t>{4});
    EXPECT_DOUBLE_EQ(u.credits, 73);
}

TEST(CommissionBuy, TooLittleMoneyFullBackpackAndBadNumbersChangeNothing) {
    BuyWorld t;
    player& u = t.user();
    u.credits = 11;
    EXPECT_EQ(run(t.w(), "tradeBuyItemcap", {"3", "0"}).redirect, "about:tradeBuycap");
    EXPECT_EQ(box_texts(t.platform), std::vector<std::string>{"У вас не достаточно денег."});
    // In order: a group past the end, an empty group, an offer past the helm's two, negative
    // numbers, and text that is no number.
    const std::vector<std::vector<std::string>> bad = {
        {"4", "0"}, {"2", "0"}, {"0", "2"}, {"-1", "0"}, {"0", "-1"}, {"x", "0"}, {"0", ""}};
    u.credits = 100;
    for (const auto& args : bad)
        EXPECT_EQ(run(t.w(), "tradeBuyItem", args).redirect, "about:tradeBuy");
    while (u.inv_count < 1000) give(u, make_item("stone", kSlotOther));
    // The money would cover the 27 кр., so the full backpack alone stops this purchase; 1000
    // includes the reserved entry.
    run(t.w(), "tradeBuyItem", {"0", "0"});
    EXPECT_DOUBLE_EQ(u.credits, 100);
    EXPECT_EQ(u.inv_count, 1000);
    EXPECT_EQ(t.w().trade.buy_table[0].price.size(), 2u);
    EXPECT_TRUE(has(t.platform.boxes.back().text, "В рюкзаке нет места"));
}

TEST(CommissionBuy, SortingByCostNameAndTypeKeepsEqualGroupsInOrder) {
    TradeWorld t;
    World& w = t.w();
    set_catalogue(w, {make_item("b", kSlotBoots, 5), make_item("a", kSlotHelmet, 9),
                      make_item("c", kSlotHelmet, 5)});
    auto order = [&] {
        std::string s;
        for (const auto& g : w.trade.buy_table) s += g.shortname;
        return s;
    };
    // Sorting by cost puts the dearest first: a costs 9, while b and c both cost 5 and stay as
    // they stand here.
    w.trade.buy_table = {group("b", {1}, {4}), group("c", {1}, {4}), group("a", {1}, {8})};
    EXPECT_EQ(run(w, "sortTradeBuyTable", {"tradeSell", "cost"}).redirect, "about:tradeBuy");
    EXPECT_EQ(order(), "abc");
    run(w, "sortTradeBuyTable", {"", "type"});
    EXPECT_EQ(order(), "acb");  // helmets (0) before boots (12), a before c as they were
    run(w, "sortTradeBuyTable", {"", "name"});
    EXPECT_EQ(order(), "abc");
    w.trade.buy_table = {group("c", {1}, {4}), group("b", {1}, {4})};
    run(w, "sortTradeBuyTable", {"", "cost"});
    EXPECT_EQ(order(), "cb");  // equal costs keep their order
    t.user().city = City::capital;
    // The key price leaves the order alone. The redirect follows the player's city, as the sort
    // command has one name for both.
    EXPECT_EQ(run(w, "sortTradeBuyTable", {"", "price"}).redirect, "about:tradeBuycap");
    EXPECT_EQ(order(), "cb");
}

struct SellWorld : TradeWorld {
    SellWorld() {
        player& u = user();
        for (const char* n : {"a", "b", "c", "d"}) give(u, make_item(n, kSlotHelmet, 50));
        // One row for each of the four entries; the third has no buyer and so gets no row on the
        // page.
        w().trade.sell_table = {{45}, {44, 46}, {}, {49}};
    }
};

TEST(CommissionSell, ListShowsOffersOfBackpackItems) {
    SellWorld t;
    player& u = t.user();
    // The worn entry still keeps its offers in the table, so the rows stay aligned with the entry
    // numbers.
    u.equip[kSlotHelmet] = 4;  // worn: not offered
    u.invent[1].wear = 3;
    const std::string page = run(t.w(), "tradeSell").page;
    EXPECT_EQ(place_command(t.w()), "tradeSell");
    EXPECT_TRUE(page.starts_with("[Продажа]{sortInvent}{sortInvent}"));
    const std::string list = page.substr(page.find("LIST:") + 5);
    EXPECT_EQ(list,
              "<TR bgcolor=#C7C7C7><TD align=center><IMG SRC=\"#gpath#/a.gif\" ></TD><TD "
              "valign=top><a>a<br>\n\r</a>Долговечность: 3/100<br>\n\rСтоимость: 50 "
              "кр.<br>\n\r<b>Предложения</b><br>\n\r&nbsp; <a href='about:tradeSellItem=1;45;'>"
              "продать за 45 кр.</a><br></TD></TR>"
              "<TR bgcolor=#D5D5D5><TD align=center><IMG SRC=\"#gpath#/b.gif\" ></TD><TD "
              "valign=top><a>b<br>\n\r</a>Долговечность: 0/100<br>\n\rСтоимость: 50 "
              "кр.<br>\n\r<b>Предложения</b><br>\n\r&nbsp; <a href='about:tradeSellItem=2;44;'>"
              "продать за 44 кр.</a><br>&nbsp; <a href='about:tradeSellItem=2;46;'>продать за 46 "
              "кр.</a><br></TD></TR>");
    EXPECT_TRUE(has(run(t.w(), "tradeSellcap").page, "about:tradeSellItemcap=2;46;"));
}

TEST(CommissionSell, OnlyACurrentOfferIsPaid) {
    SellWorld t;
    player& u = t.user();
    // A price has to be among the offers of that very entry: 45 is offered for entry 1, not for
    // entry 2. The last case would read as 46, a real offer, if trailing characters were ignored.
    const std::vector<std::vector<std::string>> refused = {{"2", "1000"},  {"2", "45"}, {"3", ""},
                                                           {"5", "49"},    {"0", "45"}, {"x", "45"},
                                                           {"2", "4.6e1x"}};
    for (const auto& args : refused)
        EXPECT_EQ(run(t.w(), "tradeSellItem", args).redirect, "about:tradeSell");
    EXPECT_EQ(u.inv_count, 5);
    EXPECT_DOUBLE_EQ(u.credits, 0);
    // Selling entry 2 of 4 moves entry 4 and its offers into position 2.
    EXPECT_EQ(run(t.w(), "tradeSellItemcap", {"2", "46"}).redirect, "about:tradeSellcap");
    EXPECT_DOUBLE_EQ(u.credits, 46);
    EXPECT_EQ(u.inv_count, 4);
    EXPECT_EQ(u.invent[2].shortname, "d");
    EXPECT_EQ(t.w().trade.sell_table, (TtradeSellTable{{45}, {49}, {}}));
    // Entry 2 is now the moved item, and its offer of 49 must be accepted under the new number: 46
    // + 49 = 95.
    run(t.w(), "tradeSellItem", {"2", "49"});
    EXPECT_DOUBLE_EQ(u.credits, 95);
}

TEST(CommissionSell, TablesAreDrawnAgainOnlyAfterARefreshMark) {
    SellWorld t;
    World& w = t.w();
    const std::string first = t.list("tradeSell");
    EXPECT_EQ(t.list("tradeSell"), first);  // no mark: the same offers
    // The tick that starts at 59 sets no mark; the next one does, for both tables at once.
    w.play_time = 59;
    clocks_tick(w);
    EXPECT_FALSE(w.trade.sell_refresh);
    clocks_tick(w);  // play time 60
    EXPECT_TRUE(w.trade.sell_refresh);
    EXPECT_TRUE(w.trade.buy_refresh);
    // One draw per backpack entry, each the number of its buyers.
    script(w, {0, 0, 0, 0});  // no buyer for any entry
    EXPECT_EQ(t.list("tradeSell"),
              "<TR bgcolor=#C7C7C7><td align=center>Список предложений пуст.</rd></tr>");
    EXPECT_FALSE(w.trade.sell_refresh);
    // Entries without buyers still hold an empty row, so entry numbers keep matching.
    EXPECT_EQ(w.trade.sell_table.size(), 4u);
    // The buy page draws the buy table on its mark only.
    set_catalogue(w, {make_item("helm", kSlotHelmet, 30)});
    script(w, {0, 1, 0, 0, 10});  // picked, one offer, durability 100, wear 0, 100 %
    EXPECT_TRUE(has(t.list("tradeBuy"), "купить с износом 0/100 за 29 кр."));
    EXPECT_FALSE(w.trade.buy_refresh);
    // This second visit finds no mark and must show the same single offer instead of drawing
    // again.
    EXPECT_EQ(count_of(t.list("tradeBuy"), "купить с износом"), 1u);
}

}  // namespace
}  // namespace rg
