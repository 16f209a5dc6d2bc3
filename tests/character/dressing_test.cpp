/*
 * Exercises dress and place_scroll, which put an inventory index into a character's worn or spell
 * slots. dress chooses the place from the item's own slot and weapon flags, may empty or replace
 * others, and has the character recomputed, which can take the item off again. Items have to be
 * owned first, so the tests pass on the index that give returns, counting from 1.
 */
#include <gtest/gtest.h>

#include "character/dressing.h"
#include "item_fixtures.h"
#include "test_world.h"

namespace rg {
namespace {

struct Dressed {
    uint16_t right, left;
};

TEST(Dress, HandsFollowTheWeaponRules) {
    struct Case {
        const char* what;
        std::vector<item> put_on;  // in order, items 1, 2, ...
        Dressed after;
    };
    // The first flag of weapon() allows the left hand, the second marks a two-handed weapon.
    const item one = weapon("one", false, false);
    const item second = weapon("second", true, false);
    const item two = weapon("two", false, true);
    const item shield = make_item("shield", kSlotShield);
    // Order matters: a two-handed weapon put on after a shield clears the left hand, but a shield
    // put on after the weapon stays beside it. The row {one, second, two} goes through {1, 0} and
    // {1, 2} to {3, 0}.
    const Case cases[] = {
        {"a second weapon beside a one-handed one", {one, second}, {1, 2}},
        {"a second weapon with the right hand empty", {second}, {1, 0}},
        {"two second weapons", {second, second}, {1, 2}},
        {"a one-handed weapon always goes right", {one, one}, {2, 0}},
        {"a two-handed weapon empties the left hand", {one, second, two}, {3, 0}},
        {"a second weapon replaces a two-handed one", {two, second}, {2, 0}},
        {"a shield beside a two-handed weapon", {two, shield}, {1, 2}},
        {"a shield replaces a second weapon", {one, second, shield}, {1, 3}},
        {"a two-handed second weapon beside a one-handed one",
         {one, weapon("ts", true, true)},
         {1, 2}},
        {"a two-handed second weapon alone empties the left",
         {shield, weapon("ts", true, true)},
         {2, 0}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& p = t.w().players[2];
        for (const item& it : c.put_on) dress(t.w(), p, give(p, it));
        EXPECT_EQ(p.equip[kSlotWeapon], c.after.right) << c.what;
        EXPECT_EQ(p.equip[kSlotShield], c.after.left) << c.what;
    }
}

TEST(Dress, RingsFillTheRingSlotsThenReplaceTheFirst) {
    TestWorld t;
    player& p = t.w().players[2];
    // The fourth ring, index 4, finds slots 8 to 10 full and takes slot 8 from index 1.
    for (int i = 0; i < 4; ++i) dress(t.w(), p, give(p, make_item("ring", 8 + i % 3)));
    EXPECT_EQ(p.equip[8], 4);
    EXPECT_EQ(p.equip[9], 2);
    EXPECT_EQ(p.equip[10], 3);
}

TEST(Dress, AWornItemIsNotWornTwice) {
    TestWorld t;
    player& p = t.w().players[2];
    const size_t ring = give(p, make_item("ring", kSlotRing));
    const size_t sword = give(p, weapon("sword", true, false));
    dress(t.w(), p, ring);
    dress(t.w(), p, ring);
    dress(t.w(), p, sword);
    // Without a check for worn items this call would put the same sword into the free left hand as
    // well.
    dress(t.w(), p, sword);
    EXPECT_EQ(p.equip[8], ring);
    EXPECT_EQ(p.equip[9], 0);
    EXPECT_EQ(p.equip[1], sword);
    EXPECT_EQ(p.equip[11], 0);
}

TEST(Dress, EveryOtherItemGoesToItsOwnSlotAndBadOnesNowhere) {
    struct Case {
        int32_t slot;
        int worn_in;  // -1: not worn
    };
    const Case cases[] = {
        {kSlotHelmet, 0},  {kSlotArmour, 2},  {kSlotRobe, 13},       {kSlotBoots, 12},
        {kSlotElixir, 14}, {kSlotScroll, -1}, {kSlotWearable16, -1}, {kSlotOther, -1},
        {kSlotNone, -1},   {-4, -1}};
    for (const auto& c : cases) {
        TestWorld t;
        player& p = t.w().players[2];
        const size_t a = give(p, make_item("x", c.slot));
        dress(t.w(), p, a);
        for (size_t s = 0; s < kWornSlots; ++s)
            EXPECT_EQ(p.equip[s], static_cast<int>(s) == c.worn_in ? a : 0) << c.slot;
    }
}

TEST(Dress, ABadIndexChangesNothing) {
    TestWorld t;
    player& p = t.w().players[2];
    give(p, make_item("helm", kSlotHelmet));
    // 0 is the empty entry, 2 is one past the only item and 65535 is the largest value a slot can
    // hold.
    for (size_t a : {size_t{0}, size_t{2}, size_t{65535}}) dress(t.w(), p, a);
    for (uint16_t e : p.equip) EXPECT_EQ(e, 0);
}

TEST(Dress, TheLevelIsCheckedByRecomputeAtOnce) {
    TestWorld t;
    player& p = t.w().players[2];
    item helm = make_item("helm", kSlotHelmet);
    helm.n_level = 1;
    dress(t.w(), p, give(p, helm));
    EXPECT_EQ(p.equip[0], 0);
    p.level = 1;
    // The helmet refused above is still owned as index 1, so it can be put on once the level fits.
    dress(t.w(), p, 1);
    EXPECT_EQ(p.equip[0], 1);
}

TEST(PlaceScroll, FillsSlotsZeroToTenThenReplacesEleven) {
    TestWorld t;
    player& p = t.w().players[2];
    for (int i = 1; i <= 13; ++i) place_scroll(p, give(p, make_item("sc", kSlotScroll)));
    for (size_t k = 0; k < 11; ++k) EXPECT_EQ(p.magic_slots[k], k + 1);
    EXPECT_EQ(p.magic_slots[11], 13);  // the thirteenth replaced the twelfth
    place_scroll(p, 5);                // already placed
    place_scroll(p, 99);               // not owned
    // Slot 11 is where a repeated or unowned index would land, as the other slots are full.
    EXPECT_EQ(p.magic_slots[11], 13);
    EXPECT_EQ(p.magic_slots[4], 5);
}

}  // namespace
}  // namespace rg
