/*
 * Checks the catalogue lookup, the offers drawn for selling and buying, the sort order of the buy
 * table and the built-in item rows. Each test has its own TestWorld, which holds the catalogue,
 * the trade tables and the random source, and whose platform records the message boxes. Entry 0 of
 * the catalogue is the empty entry, so items passed to set_catalogue are numbered from 1. Draws
 * are either scripted for exact results or repeated hundreds of times to check their bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "character/trade_rows.h"
#include "item_fixtures.h"
#include "items/builtins.h"
#include "items/catalogue.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(Catalogue, FindItemReturnsTheFirstExactMatch) {
    TestWorld t;
    set_catalogue(t.w(), {make_item("ring1", 8), make_item("sword", 1), make_item("ring1", 8)});
    struct Case {
        std::string_view name;
        int index;
    };
    // The duplicate "ring1" at 3 is not reached, because the first match wins. The empty name
    // matches the empty entry 0 and so counts as found. Case and full length both matter.
    const Case cases[] = {{"ring1", 1}, {"sword", 2}, {"", 0}, {"Ring1", -1}, {"ring", -1}};
    for (const auto& c : cases) EXPECT_EQ(find_item(t.w(), c.name), c.index) << c.name;
    // Two boxes for five lookups: only the misses report, and the empty name is not a miss.
    EXPECT_EQ(box_texts(t.platform),
              (std::vector<std::string>{"Вещь с названием \"Ring1\" не найдена!",
                                        "Вещь с названием \"ring\" не найдена!"}));
}

TEST(SellRows, OffersStayBelowThePriceAndRoundDown) {
    TestWorld t;
    struct Case {
        double cost;
        int draw;  // Random(11): 0 is 90 %, 10 is 100 %
        double offer;
    };
    // An offer that would reach the price becomes the price less 1: 15 at 100 % gives 14, and 0.5
    // gives -0.5. Below that the percentage stands with its fraction: 15 at 93 % gives 13.95.
    const Case cases[] = {
        {100, 10, 99},    {100, 0, 90},    {100, 5, 95},    {15, 10, 14}, {15, 3, 13.95},
        {15.5, 0, 13.95}, {21, 0, 18.9},   {30, 0, 27},     {0, 4, -1},   {1, 10, 0},
        {0.5, 0, 0.45},   {0.5, 10, -0.5}, {2000, 1, 1820}, {20, 10, 19},
    };
    for (const auto& c : cases) {
        // The script is used in order, first the number of offers and then the percentage, so
        // swapping the two draws in the code breaks this test.
        t.w().rng.script = {1, c.draw};  // one offer
        std::vector<double> row = draw_sell_row(t.w(), c.cost, 0);
        ASSERT_EQ(row.size(), 1u) << c.cost;
        EXPECT_DOUBLE_EQ(row[0], c.offer) << c.cost << " at draw " << c.draw;
    }
}

TEST(SellRows, TheOfferCountGrowsWithTheBonus) {
    TestWorld t;
    for (int bonus : {0, 3}) {
        int most = 0;
        for (int i = 0; i < 400; ++i)
            most = std::max(most, static_cast<int>(draw_sell_row(t.w(), 50, bonus).size()));
        // Equality checks two things: no row is longer than bonus + 2, and that length does turn
        // up within 400 rows. The limits are 2 offers for bonus 0 and 5 for bonus 3.
        EXPECT_EQ(most, bonus + 2);
    }
}

TEST(BuyTable, OffersStayBelowThePriceAndHalfAreOneLess) {
    TestWorld t;
    item cheap = make_item("cheap", 1, 10);
    cheap.durability = 10;
    item dear = make_item("dear", 1, 300);
    dear.durability = 50;
    item art = make_item("art", 1, 100);
    art.art = true;
    set_catalogue(t.w(), {cheap, dear, art});
    int offers = 0, one_less = 0;
    for (int round = 0; round < 200; ++round) {
        draw_buy_table(t.w());
        for (const auto& g : t.w().trade.buy_table) {
            ASSERT_EQ(g.price.size(), g.wear.size());
            ASSERT_EQ(g.price.size(), g.durability.size());
            // A group without offers has no name. It must be skipped here, since looking up ""
            // would give the empty entry 0 and not an item.
            if (g.price.empty()) {
                EXPECT_EQ(g.shortname, "");
                continue;
            }
            const item& it = t.w().catalogue[static_cast<size_t>(find_item(t.w(), g.shortname))];
            for (size_t k = 0; k < g.price.size(); ++k) {
                // For the item costing 300 the offers must lie from 270 to 299.
                EXPECT_LT(g.price[k], it.cost);
                EXPECT_GE(g.price[k], std::floor(0.9 * it.cost));
                ++offers;
                one_less += g.price[k] == it.cost - 1;
                // The bound is at least 1, so a durability of 0 still allows a wear of 0.
                EXPECT_LT(g.wear[k], std::max<int>(1, g.durability[k]));
                // Low durability is offered unchanged, 10 staying 10, while an item of 50 may lose
                // up to 10.
                if (it.durability < 11) {
                    EXPECT_EQ(g.durability[k], it.durability);
                }
                if (it.durability == 50) {
                    EXPECT_GE(g.durability[k], 40);
                }
            }
        }
    }
    // Draws of 100 % to 109 % (10 of the 20) all become cost - 1.
    EXPECT_NEAR(static_cast<double>(one_less) / offers, 0.5, 0.1);
    // A failed find_item would have opened a box, so this also shows that the names in the table
    // were all in the catalogue.
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(BuyTable, SortingIsStableByEachKey) {
    TestWorld t;
    set_catalogue(t.w(), {make_item("Яблоко", 2, 5), make_item("арбуз", 1, 9),
                          make_item("Банан", 2, 5), make_item("Zebra", 0, 1)});
    auto groups = [&] {
        std::string out;
        for (const auto& g : t.w().trade.buy_table) out += g.shortname + ",";
        return out;
    };
    struct Case {
        std::string_view key;
        std::string order;
    };
    // Cost sorts from high to low, type from the lowest slot up. Яблоко and Банан tie on both and
    // keep their order of insertion. An unknown key leaves the table as it was.
    const Case cases[] = {
        {"cost", "арбуз,Яблоко,Банан,Zebra,"},
        {"name", "Zebra,Банан,Яблоко,арбуз,"},  // Windows-1251: Latin, capitals, small
        {"type", "Zebra,арбуз,Яблоко,Банан,"},
        {"other", "Яблоко,арбуз,Банан,Zebra,"},
    };
    for (const auto& c : cases) {
        // The table is refilled in the same order for each key; otherwise ties would show the
        // order left by the previous sort.
        t.w().trade.buy_table.clear();
        for (const char* n : {"Яблоко", "арбуз", "Банан", "Zebra"})
            t.w().trade.buy_table.push_back({n, {}, {}, {}});
        sort_buy_table(t.w(), c.key);
        EXPECT_EQ(groups(), c.order) << c.key;
    }
}

TEST(Builtins, RowsApplyToFoundItemsAndReportMissingOnesOnce) {
    TestWorld t;
    set_catalogue(t.w(), {make_item("ring91", 8), make_item("pot_base_0_ny_ele", 14),
                          make_item("staff201", 1), make_item("pot_cureHP600_50", 14),
                          make_item("aring5", 8)});
    apply_builtin_items(t.w());
    const auto& cat = t.w().catalogue;
    EXPECT_EQ(cat[1].props[prop::magic_hit_fire], 6);
    EXPECT_EQ(cat[5].props[prop::b_attacks], 1);

    ASSERT_EQ(cat[2].effects.size(), 1u);
    const sostayanie& e = cat[2].effects[0];
    EXPECT_EQ(e.key1, "dexterity");
    EXPECT_EQ(e.key2, "intuition");
    EXPECT_EQ(e.key3, "strength");
    EXPECT_EQ(e.key4, "");
    EXPECT_EQ(e.value1, 5);
    EXPECT_EQ(e.value3, 5);
    EXPECT_EQ(e.duration, 360);
    EXPECT_EQ(e.title, "Игрушечный Монстр");
    ASSERT_EQ(cat[4].effects.size(), 1u);
    EXPECT_EQ(cat[4].effects[0].heal, 600);
    EXPECT_EQ(cat[4].effects[0].key1, "");
    EXPECT_EQ(cat[4].effects[0].duration, 0);

    const TMagic& m = cat[3].magic;
    EXPECT_EQ(m.spell, "ogon");
    EXPECT_EQ(m.spell_title, "Огненное Касание");
    EXPECT_EQ(m.spell_title2, "<img src=\"#gpath#/fireball30.gif\" alt=\"Огненное Касание\">");
    EXPECT_EQ(m.charges_max, 1000);
    EXPECT_EQ(m.spell_power, 8);
    EXPECT_EQ(m.chance, 99);
    EXPECT_TRUE(m.cast_with_hit);

    int sv36 = 0, missing = 0;
    for (const auto& text : box_texts(t.platform)) {
        sv36 += text == "Вещь с названием \"sv36\" не найдена!";
        missing += text.find("не найдена!") != std::string::npos;
    }
    EXPECT_EQ(sv36, 1);
    // 83 rows less the 5 items present leaves 78 reports.
    EXPECT_EQ(missing, 26 + 25 + 32 - 5);  // every row but the five present
    EXPECT_EQ(t.platform.boxes.size(), static_cast<size_t>(missing));
}

}  // namespace
}  // namespace rg
