/*
 * Tests how computer opponents are made: choosing a name and a kit, turning the kit into stats and
 * worn items, placing the fighter in a slot, and picking attack and block zones. It also tests how
 * the kits are filled from the item catalogue. Most tests start from a world where only chosen
 * kits match a level, then script the random draws, so the number and order of draws are part of
 * what is checked. Kits are numbered from 1 in calls but stored from index 0.
 */
#include <gtest/gtest.h>

#include "character/levels.h"
#include "character/nicknames.h"
#include "combat/opponents.h"
#include "item_fixtures.h"
#include "test_world.h"

namespace rg {
namespace {

// A world whose kits are all of level 99 except the given ones; kit 1 carries 3 in each of the
// four fighting stats.
struct KitWorld : TestWorld {
    // Level 99 keeps a kit out of the choice by level. The reset has to run before kit 1 is
    // filled, or it would wipe those values again.
    KitWorld() {
        fill_experience_table(w());
        for (auto& k : w().kits) k = compl_{}, k.level = 99;
        kit(1).level = 0;
        for (size_t s = 0; s < 4; ++s) kit(1).stats[s] = 3;
    }
    // Takes the kit number used by generate_character, so kit(1) is entry 0 of the array; a number
    // of 0 would wrap round to a huge index.
    compl_& kit(int k) { return w().kits[static_cast<size_t>(k - 1)]; }
};

TEST(GenerateCharacter, ALevelZeroCharacterDrawsItsNameAndOneKitOfItsLevel) {
    KitWorld t;
    for (int k : {3, 5, 7}) t.kit(k).level = 0;
    // Moves kit 1 out of level 0, which leaves kits 3, 5 and 7 as candidates; draw 2 counts from
    // zero and picks kit 7.
    t.kit(1).level = 4;
    t.kit(7).stats = {1, 2, 3, 9, 4};
    t.w().rng.script = {17, 2};  // nickname 17, the third kit of level 0
    player p = generate_character(t.w(), 0, 0, "");
    EXPECT_EQ(p.name, nicknames[17]);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.exp, 0u);
    EXPECT_EQ(p.up, 0);
    EXPECT_EQ(p.free_stats, 0);
    EXPECT_EQ(p.credits, 0);
    // Below 3 the four fighting stats get 3 more; the others keep the kit's bonus.
    const Stats expected = {4, 5, 3, 9, 4};
    EXPECT_EQ(p.stats, expected);
    // Entry 0 of the inventory is an empty placeholder, so a count of 1 means the character
    // carries nothing. This is also why 0 in an equip entry means that nothing is worn there.
    EXPECT_EQ(p.inv_count, 1);
    ASSERT_EQ(p.invent.size(), 1u);
    EXPECT_EQ(p.invent[0].slot, kSlotNone);
    EXPECT_EQ(p.hp, 9 * 6);
    EXPECT_EQ(p.hp, p.props[prop::health]);
    EXPECT_EQ(t.w().rng.draws, 2u);
    EXPECT_TRUE(t.platform.boxes.empty());
}

// With no kit of level 16 the code falls back to kit 1 without a second draw. Vinos grows by one
// per level on top of the kit's 3, giving 19, while the other fighting stats stay at 3.
TEST(GenerateCharacter, ALevelWithoutKitsGetsKitOneAndTheTablesGains) {
    KitWorld t;
    t.w().rng.script = {0};
    player p = generate_character(t.w(), 16, 0, "");
    EXPECT_EQ(t.w().rng.draws, 1u);  // the name only: no kit to choose from
    EXPECT_EQ(p.level, 16);
    EXPECT_EQ(p.exp, t.w().exp_table[157].threshold);  // the 16th level row
    EXPECT_EQ(p.up, 158);
    EXPECT_EQ(p.stats[stat::strength], 3);
    EXPECT_EQ(p.stats[stat::dexterity], 3);
    EXPECT_EQ(p.stats[stat::intuition], 3);
    EXPECT_EQ(p.stats[stat::vinos], 16 + 3);
    EXPECT_EQ(p.free_skills, 16);
    EXPECT_EQ(p.free_osob, 16);
    int points = 0;
    double money = 0;
    // Row 157 is included: the character receives the points and money of all rows up to and
    // including the one that brings level 16.
    for (size_t r = 0; r <= 157; ++r)
        points += t.w().exp_table[r].stat_points, money += t.w().exp_table[r].money;
    EXPECT_EQ(p.free_stats, points);
    EXPECT_EQ(p.credits, money);
    EXPECT_EQ(p.inv_count, 1);
}

// The nickname is drawn even when a name is given, so the sequence of random numbers does not
// depend on the name. Kit 9 is of level 99 but is used for a level 3 character, since an explicit
// number skips the level match.
TEST(GenerateCharacter, AGivenNameStillDrawsANicknameAndAKitNumberIsUsedAsIs) {
    KitWorld t;
    t.kit(9).stats[stat::wisdom] = 7;
    t.w().rng.script = {5};
    player p = generate_character(t.w(), 3, 9, "Игрок");
    EXPECT_EQ(p.name, "Игрок");
    EXPECT_EQ(t.w().rng.draws, 1u);
    EXPECT_EQ(p.stats[stat::wisdom], 7);
    EXPECT_EQ(p.level, 3);
    // Numbers outside 1 to 233 fall back to kit 1 instead of reading past the array.
    for (int bad : {-1, 234, 100000}) {
        player q = generate_character(t.w(), 0, bad, "x");
        EXPECT_EQ(q.stats[stat::strength], 3) << bad;  // kit 1
    }
}

// A requirement only ever lifts a stat: strength goes from the kit's 4 to the axe's 20, and the
// ring's 12 does not pull it back. This happens although the fight is unarmed and the items
// themselves are not handed out.
TEST(GenerateCharacter, KitItemsRaiseStatsToTheirRequirementsEvenInFistFights) {
    KitWorld t;
    item axe = make_item("axe", kSlotWeapon);
    axe.reqs[stat::strength] = 20;
    axe.reqs[stat::axe] = 2;
    item ring = make_item("ring", kSlotRing);
    ring.reqs[stat::strength] = 12;
    ring.reqs[stat::intellect] = -4;  // never lowers a stat
    t.kit(2).level = 5;
    t.kit(2).items[0] = axe;
    t.kit(2).items[14] = ring;
    t.kit(2).stats[stat::strength] = 4;
    t.w().battle.armed = false;
    player p = generate_character(t.w(), 5, 2, "x");
    EXPECT_EQ(p.stats[stat::strength], 20);
    EXPECT_EQ(p.stats[stat::axe], 2);
    EXPECT_EQ(p.stats[stat::intellect], 0);
    EXPECT_EQ(p.inv_count, 1);  // nothing carried, nothing worn
    // Without a weapon the maximum damage is strength plus 3, here 23.
    EXPECT_EQ(p.props[prop::max_damage], 20 + 3);
}

TEST(GenerateCharacter, AnArmedFighterWearsPositionsZeroToThirteen) {
    KitWorld t;
    t.w().battle.armed = true;
    item sword = make_item("sword", kSlotWeapon);
    sword.props[prop::max_damage] = 9;
    sword.props[prop::b_attacks] = 1;
    item helm = make_item("helm", kSlotHelmet);
    helm.props[prop::health] = 40;
    item scroll = make_item("scroll", kSlotScroll);
    item ring = make_item("ring", kSlotRing);
    compl_& k = t.kit(4);
    k.level = 2;
    k.items[0] = helm;
    k.items[3] = sword;
    k.items[6] = ring;
    k.items[7] = ring;
    k.items[10] = scroll;
    k.items[11] = scroll;
    k.items[14] = make_item("belt", kSlotBelt);  // position 14 is never used
    k.stats[stat::vinos] = 10;
    player p = generate_character(t.w(), 2, 4, "x");
    // The empty entry 0 plus helm, sword, two rings and two scrolls. The kind of item decides
    // where it is worn, not its kit position: the sword from position 3 ends up in equip entry 1.
    ASSERT_EQ(p.inv_count, 7);
    EXPECT_EQ(p.invent[p.equip[0]].shortname, "helm");
    EXPECT_EQ(p.invent[p.equip[1]].shortname, "sword");
    EXPECT_EQ(p.invent[p.equip[8]].shortname, "ring");
    EXPECT_EQ(p.invent[p.equip[9]].shortname, "ring");
    // Two equal rings must be two inventory entries; sharing one entry would make both fingers
    // refer to the same item.
    EXPECT_NE(p.equip[8], p.equip[9]);
    EXPECT_EQ(p.equip[3], 0);
    EXPECT_EQ(p.invent[p.magic_slots[0]].shortname, "scroll");
    EXPECT_EQ(p.invent[p.magic_slots[1]].shortname, "scroll");
    EXPECT_EQ(p.props[prop::max_damage], 9);
    // The helm's 40 plus 6 for each point of vinos, where 10 come from the kit and 2 from the
    // level: 40 + 72 = 112. The fighter starts with full hp and mana, so these are set after the
    // items are worn.
    EXPECT_EQ(p.props[prop::health], 40 + (10 + 2) * 6);
    EXPECT_EQ(p.hp, p.props[prop::health]);
    EXPECT_EQ(p.mana, p.props[prop::mana]);
    EXPECT_TRUE(t.w().trade.sell_table.empty());  // an opponent's items have no sell rows
}

TEST(GenerateCharacter, GeneratedFightersTakeTheNextSlot) {
    KitWorld t;
    t.w().battle.next_slot = 2;
    EXPECT_EQ(generate_into_next_slot(t.w(), 0, 1, "a"), 2);
    EXPECT_EQ(generate_into_next_slot(t.w(), 0, 1, "b"), 3);
    EXPECT_EQ(t.w().players[2].name, "a");
    EXPECT_EQ(t.w().players[3].name, "b");
    EXPECT_EQ(t.w().battle.next_slot, 4);
    // Slot numbers outside the range for generated fighters give -1 and leave next_slot as it was,
    // so callers have to check the result before using it as an index.
    t.w().battle.next_slot = 206;
    EXPECT_EQ(generate_into_next_slot(t.w(), 0, 1, "c"), -1);
    t.w().battle.next_slot = 1;  // never over the user's character
    EXPECT_EQ(generate_into_next_slot(t.w(), 0, 1, "c"), -1);
    EXPECT_EQ(t.w().battle.next_slot, 1);
}

TEST(Zones, AttacksAreDrawnOneByOneAndBlocksAreConsecutive) {
    struct Case {
        int16_t attacks, blocks;
        std::deque<int> draws;
        std::string attack, block;
    };
    // A draw of n means zone n + 1. Attack zones may repeat, while blocks run on from one drawn
    // start and wrap from 5 to 1: start 4 with three blocks gives 451, and six blocks come round
    // to the first zone again. The last row shows that the block start is drawn even when there is
    // nothing to block with.
    const Case cases[] = {
        {1, 3, {0, 3}, "1", "451"},
        {2, 2, {4, 4, 4}, "55", "51"},
        {3, 2, {0, 2, 2, 0}, "133", "12"},
        {1, 6, {1, 1}, "2", "234512"},
        {0, 0, {2}, "", ""},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player p;
        p.props[prop::b_attacks] = c.attacks;
        p.props[prop::b_blocks] = c.blocks;
        t.w().rng.script = c.draws;
        ZoneChoice z = choose_zones(t.w(), p);
        EXPECT_EQ(z.attack, c.attack);
        EXPECT_EQ(z.block, c.block);
        // An empty script proves that no expected draw was left out.
        EXPECT_TRUE(t.w().rng.script.empty());
    }
}

TEST(Kits, KitItemsAreCatalogueCopiesAndMissingOnesStayEmpty) {
    TestWorld t;
    build_kits(t.w());  // an empty catalogue: every kit item is missing
    // Levels and stats do not depend on the catalogue, so they are filled in even when no item can
    // be found.
    EXPECT_EQ(t.w().kits[0].level, 0);
    EXPECT_EQ(t.w().kits[0].stats[stat::strength], 3);
    EXPECT_EQ(t.w().kits[232].level, 15);
    bool amulet_reported = false;
    for (const auto& text : box_texts(t.platform))
        amulet_reported |= text == "Вещь с названием \"amulet70\" не найдена!";
    EXPECT_TRUE(amulet_reported);
    for (const auto& kit : t.w().kits)
        for (const auto& it : kit.items) EXPECT_TRUE(it.shortname.empty());

    TestWorld u;
    item amulet = make_item("amulet70", kSlotNecklace);
    amulet.reqs[stat::intuition] = 4;
    // The catalogue has to be set before the kits are built, because the items are looked up by
    // name during the build. A missing item leaves its own position empty and does not disturb
    // those that were found.
    set_catalogue(u.w(), {amulet});
    build_kits(u.w());
    EXPECT_EQ(u.w().kits[10].items[0].shortname, "amulet70");
    EXPECT_EQ(u.w().kits[10].items[0].reqs[stat::intuition], 4);
    EXPECT_TRUE(u.w().kits[10].items[1].shortname.empty());  // "mace58" is missing
}

}  // namespace
}  // namespace rg
