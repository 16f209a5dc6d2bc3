/*
 * Checks that inventory changes keep the item list, its count, the worn and spell slots that refer
 * to items by index, and the trade sell rows in step. Entry 0 is the empty item, so owned items
 * start at 1, inv_count is one more than their number, and a slot value of 0 means nothing is
 * there. The sell row of entry i is row i - 1, and only the user's character has such rows. Each
 * test builds its own TestWorld, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "character/inventory.h"
#include "item_fixtures.h"
#include "test_world.h"

namespace rg {
namespace {

// The user's character with owned items named "i1".."iN", each with a sell row {N}.
void fill_user(TestWorld& t, int n) {
    player& u = t.user();
    for (int i = 1; i <= n; ++i) {
        give(u, make_item("i" + std::to_string(i), 17, i));
        // The row's value equals the item's number, so comparing rows() with names() shows which
        // row failed to move with its item.
        t.w().trade.sell_table.push_back({static_cast<double>(i)});
    }
}

std::string names(const player& c) {
    std::string out;
    for (size_t i = 1; i < c.inv_count; ++i) out += c.invent[i].shortname + ",";
    return out;
}

std::string rows(const World& w) {
    std::string out;
    // An empty row prints as "-", because r[0] may not be read from it.
    for (const auto& r : w.trade.sell_table)
        out += (r.empty() ? "-" : std::to_string(int(r[0]))) + ",";
    return out;
}

TEST(RemoveItem, TheLastItemFillsTheHoleWithItsSlotsAndSellRow) {
    struct Case {
        size_t remove;
        std::string items;
        std::string sell_rows;
        uint16_t helmet;  // worn slot 0 held item 4 before
        uint16_t scroll;  // spell slot 3 held item 5 before
    };
    // Removing 2 of 5 moves i5 into entry 2, so the spell slot goes from 5 to 2 and the helmet
    // stays at 4. Removing 4 clears the helmet and turns the scroll's 5 into 4; clearing must come
    // before renumbering, or the scroll would be cleared as well. Index 0 is the empty item, and 6
    // and 60000 are past the end, so they change nothing.
    const Case cases[] = {
        {2, "i1,i5,i3,i4,", "1,5,3,4,", 4, 2},          {4, "i1,i2,i3,i5,", "1,2,3,5,", 0, 4},
        {5, "i1,i2,i3,i4,", "1,2,3,4,", 4, 0},  // the last item only loses its slot
        {0, "i1,i2,i3,i4,i5,", "1,2,3,4,5,", 4, 5},     {6, "i1,i2,i3,i4,i5,", "1,2,3,4,5,", 4, 5},
        {60000, "i1,i2,i3,i4,i5,", "1,2,3,4,5,", 4, 5},
    };
    for (const auto& c : cases) {
        TestWorld t;
        fill_user(t, 5);
        t.user().equip[0] = 4;
        t.user().magic_slots[3] = 5;
        remove_item(t.w(), t.user(), c.remove);
        EXPECT_EQ(names(t.user()), c.items) << c.remove;
        EXPECT_EQ(rows(t.w()), c.sell_rows) << c.remove;
        EXPECT_EQ(t.user().equip[0], c.helmet) << c.remove;
        EXPECT_EQ(t.user().magic_slots[3], c.scroll) << c.remove;
        EXPECT_EQ(t.user().invent.size(), t.user().inv_count);
    }
}

TEST(RemoveItem, EveryReferenceToTheRemovedItemGoes) {
    TestWorld t;
    fill_user(t, 3);
    player& u = t.user();
    u.equip[8] = u.equip[9] = 2;  // as a damaged save might hold it
    u.magic_slots[0] = 2;
    // Entry 3 is the last and moves into the hole, so this reference has to become 2 while the
    // three references to 2 become 0.
    u.equip[1] = 3;
    remove_item(t.w(), u, 2);
    EXPECT_EQ(u.equip[8], 0);
    EXPECT_EQ(u.equip[9], 0);
    EXPECT_EQ(u.magic_slots[0], 0);
    EXPECT_EQ(u.equip[1], 2);
    EXPECT_EQ(u.invent[2].shortname, "i3");
}

TEST(RemoveItem, AnOpponentsRemovalLeavesTheSellTableAlone) {
    TestWorld t;
    fill_user(t, 2);
    // players[3] is not the user. Its y moves into entry 1 like other last items, but the two rows
    // describe the user's goods and must stay.
    player& o = t.w().players[3];
    give(o, make_item("x", 1));
    give(o, make_item("y", 1));
    remove_item(t.w(), o, 1);
    EXPECT_EQ(names(o), "y,");
    EXPECT_EQ(rows(t.w()), "1,2,");
}

TEST(SortInventory, WornItemsStayWornAndRowsFollow) {
    struct Case {
        std::string_view key;
        std::string order;
    };
    // Cost sorts downwards, and a and d tie at 10, so a stays ahead of d. Keys are case-sensitive:
    // "Cost" matches none and leaves the order as it was.
    const Case cases[] = {
        {"cost", "b,c,a,d,"},
        {"name", "a,b,c,d,"},
        {"type", "c,a,d,b,"},  // slots 0, 1, 1, 5: equal slots keep their order
        {"Cost", "a,b,c,d,"},  // unknown key
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& u = t.user();
        // name, slot, cost
        give(u, make_item("a", 1, 10));
        give(u, make_item("b", 5, 30));
        give(u, make_item("c", 0, 20));
        give(u, make_item("d", 1, 10));
        // The rows match the costs except for d, whose 11 tells its row from a's although both
        // items cost 10.
        t.w().trade.sell_table = {{10}, {30}, {20}, {11}};
        u.equip[1] = 1;        // a worn
        u.equip[5] = 2;        // b worn
        u.magic_slots[4] = 3;  // c placed
        sort_inventory(t.w(), c.key);
        EXPECT_EQ(names(u), c.order) << c.key;
        // Checked by name, because the index in the slot changes with the order: sorted by cost, a
        // is entry 3, b entry 1 and c entry 2.
        EXPECT_EQ(u.invent[u.equip[1]].shortname, "a") << c.key;
        EXPECT_EQ(u.invent[u.equip[5]].shortname, "b") << c.key;
        EXPECT_EQ(u.invent[u.magic_slots[4]].shortname, "c") << c.key;
        for (size_t i = 1; i < u.inv_count; ++i) {
            const double want = u.invent[i].shortname == "d" ? 11 : u.invent[i].cost;
            EXPECT_EQ(t.w().trade.sell_table[i - 1][0], want) << c.key << " row " << i;
        }
    }
}

// UTF-8 byte order would give another result: ё is D1 91 there and follows я, D1 8F, so ёж would
// come last.
TEST(SortInventory, NamesCompareAsWindows1251Bytes) {
    TestWorld t;
    player& u = t.user();
    for (const char* n : {"яд", "Ёлка", "Арбуз", "ёж", "Zed", "ель"}) {
        item it = make_item(n, 17);
        give(u, it);
    }
    sort_inventory(t.w(), "name");
    // Latin first; then Ё (0xA8) and ё (0xB8) before every other letter; capitals before small.
    EXPECT_EQ(names(u), "Zed,Ёлка,ёж,Арбуз,ель,яд,");
}

TEST(SortInventory, CostSortsDearestFirst) {
    TestWorld t;
    player& u = t.user();
    // The names are all equal, so only the cost can decide the order.
    for (double cost : {10.0, 30.0, 20.0}) give(u, make_item("x", 17, cost));
    sort_inventory(t.w(), "cost");
    EXPECT_EQ(u.invent[1].cost, 30);
    EXPECT_EQ(u.invent[2].cost, 20);
    EXPECT_EQ(u.invent[3].cost, 10);
}

TEST(Slots, LookupsFindTheHighestSlot) {
    TestWorld t;
    player& u = t.user();
    give(u, make_item("r", 8));
    u.equip[8] = u.equip[10] = 1;
    u.magic_slots[2] = u.magic_slots[11] = 1;
    // Item 1 sits in two worn and two spell slots; the higher number is returned, 10 rather than
    // 8. -1 means the item is in no slot.
    EXPECT_EQ(worn_slot_of(u, 1), 10);
    EXPECT_EQ(spell_slot_of(u, 1), 11);
    EXPECT_EQ(worn_slot_of(u, 2), -1);
    EXPECT_EQ(spell_slot_of(u, 2), -1);
    u.equip[14] = 2;
    EXPECT_EQ(worn_slot_of(u, 2), -1);  // slot 14 is not looked at
}

TEST(Slots, BadIndicesReferToTheEmptyItem) {
    TestWorld t;
    player& u = t.user();
    give(u, make_item("helm", 0));
    u.equip[0] = 1;
    u.equip[2] = 7;  // beyond the inventory, as a damaged save could hold
    u.magic_slots[0] = 65535;
    EXPECT_EQ(worn_item(u, 0).shortname, "helm");
    EXPECT_EQ(worn_item(u, 2).slot, kSlotNone);
    EXPECT_EQ(worn_item(u, 15).slot, kSlotNone);
    EXPECT_EQ(spell_item(u, 0).slot, kSlotNone);
    EXPECT_EQ(spell_item(u, 12).slot, kSlotNone);
    EXPECT_FALSE(worn_filled(u, 2));
    // Entry 0 is never owned, and 2 equals inv_count, one past the last item.
    EXPECT_EQ(owned_item(u, 0), nullptr);
    EXPECT_EQ(owned_item(u, 2), nullptr);
    EXPECT_NE(owned_item(u, 1), nullptr);
    player blank;  // no inventory at all
    EXPECT_EQ(worn_item(blank, 1).slot, kSlotNone);
    // Even entry 0 is missing here, so the empty item cannot come from the character's own list.
    EXPECT_EQ(inventory_entry(blank, 0).slot, kSlotNone);
}

TEST(Slots, TakingOffOutOfRangeChangesNothing) {
    TestWorld t;
    player& u = t.user();
    // Nonzero values everywhere make a write to a wrong slot visible. Valid numbers are 0 to 14
    // for worn items and 0 to 11 for spells; the last two calls clear the top ones.
    u.equip.fill(3);
    u.magic_slots.fill(3);
    for (int s : {-1, 15, 1000}) take_off(u, s);
    for (int s : {-1, 12}) take_off_spell(u, s);
    for (uint16_t e : u.equip) EXPECT_EQ(e, 3);
    for (uint16_t m : u.magic_slots) EXPECT_EQ(m, 3);
    take_off(u, 14);
    take_off_spell(u, 11);
    EXPECT_EQ(u.equip[14], 0);
    EXPECT_EQ(u.magic_slots[11], 0);
}

TEST(Backpack, HoldsTheOwnedEntriesNeitherWornNorPlacedInOrder) {
    TestWorld t;
    fill_user(t, 6);
    player& u = t.user();
    u.equip[kSlotHelmet] = 2;
    u.equip[kSlotBoots] = 5;
    u.magic_slots[0] = 4;
    u.magic_slots[11] = 4;
    u.equip[kSlotRing] = 900;  // a damaged reference to no entry hides nothing
    // 2 and 5 are worn, 4 sits in two spell slots and 900 matches no entry, which leaves 1, 3 and
    // 6 in ascending order.
    EXPECT_EQ(backpack_entries(u), (std::vector<size_t>{1, 3, 6}));
    u.equip.fill(0);
    u.magic_slots.fill(0);
    EXPECT_EQ(backpack_entries(u), (std::vector<size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(backpack_entries(TestWorld().user()).empty());
}

TEST(Inventory, AddedItemsAreIndependentCopies) {
    TestWorld t;
    item elixir = make_item("pot", kSlotElixir);
    elixir.effects.push_back({});
    elixir.magic.spell = "heal";
    t.w().catalogue[1] = elixir;
    player& c = t.w().players[5];
    // The return value is the new entry's index; inv_count is then 2, because entry 0 counts too.
    const int a = add_item(t.w(), c, t.w().catalogue[1]);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c.inv_count, 2);
    ASSERT_EQ(c.invent.size(), 2u);
    // These changes to the copy must not reach the catalogue, or later copies of that entry would
    // start out altered.
    c.invent[1].effects.clear();
    c.invent[1].magic.spell = "x";
    c.invent[1].wear = 9;
    EXPECT_EQ(t.w().catalogue[1].effects.size(), 1u);
    EXPECT_EQ(t.w().catalogue[1].magic.spell, "heal");
    EXPECT_EQ(t.w().catalogue[1].wear, 0);
    // Adding an entry of the same inventory copies it safely.
    EXPECT_EQ(add_item(t.w(), c, c.invent[1]), 2);
    EXPECT_EQ(c.invent[2].magic.spell, "x");
}

TEST(Inventory, AFullInventoryRefusesWithAMessageAndChangesNothing) {
    TestWorld t;
    player& u = t.user();
    // 999 items plus the empty entry make inv_count 1000, the limit.
    for (int i = 0; i < 999; ++i) ASSERT_GE(add_item(t.w(), u, make_item("x", 17)), 1);
    ASSERT_EQ(u.inv_count, 1000);
    const auto rows = t.w().trade.sell_table.size();
    // A refused add may not use the random generator either, or the numbers drawn afterwards would
    // differ.
    const auto draws = t.w().rng.draws;
    EXPECT_EQ(add_item(t.w(), u, make_item("y", 17)), -1);
    EXPECT_EQ(u.inv_count, 1000);
    EXPECT_EQ(u.invent.size(), 1000u);
    EXPECT_EQ(t.w().trade.sell_table.size(), rows);
    EXPECT_EQ(t.w().rng.draws, draws);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_NE(t.platform.boxes[0].text.find("999"), std::string::npos);
}

TEST(TradeRows, OnlyTheUsersItemsGetSellRows) {
    TestWorld t;
    add_item(t.w(), t.w().players[7], make_item("a", 1));
    EXPECT_TRUE(t.w().trade.sell_table.empty());
    add_user_item(t.w(), make_item("a", 1));
    add_user_item(t.w(), make_item("b", 1));
    EXPECT_EQ(t.w().trade.sell_table.size(), 2u);
    EXPECT_EQ(t.user().inv_count, 3);
}

}  // namespace
}  // namespace rg
