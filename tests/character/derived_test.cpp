/*
 * Checks recompute, which rebuilds a character's props from base stats, worn items and timed
 * effects. The typical test sets stats on a character of a TestWorld, adds items with give, stores
 * the returned index in equip or magic_slots, calls recompute and reads the props. Recompute also
 * drops expired effects and worn-out items, takes off items whose requirements fail and caps hp
 * and mana, so several tests look at lists and slots as well. Inventory entry 0 stands for
 * nothing: a slot holding 0 is empty, and inv_count is one more than the number of items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "character/derived.h"
#include "character/inventory.h"
#include "item_fixtures.h"
#include "test_world.h"

namespace rg {
namespace {

// A timed effect ending at `end` with up to five keys and values.
sostayanie effect(int32_t end, std::vector<std::pair<std::string, int16_t>> values) {
    sostayanie e;
    e.duration = end;
    // The keys and values are separately numbered fields, so pointer arrays let one loop fill
    // them; a sixth pair would index past both.
    std::string* keys[] = {&e.key1, &e.key2, &e.key3, &e.key4, &e.key5};
    int16_t* vals[] = {&e.value1, &e.value2, &e.value3, &e.value4, &e.value5};
    for (size_t i = 0; i < values.size(); ++i)
        *keys[i] = values[i].first, *vals[i] = values[i].second;
    return e;
}

// A fighter slot with just the empty entry 0.
player& fresh(TestWorld& t) {
    return t.w().players[2];
}

TEST(Recompute, ABareCharacterFightsWithFists) {
    struct Case {
        int16_t strength, dexterity, intuition;
        int16_t min_damage, max_damage, mf_crit, mf_dodge, mf_counter;
    };
    // Fists strike for strength / 2 + 2 up to strength + 3, so 11 gives 5 + 2 = 7 and 14. Crit is
    // intuition / 2, dodge dexterity / 2 and counter dexterity / 4: a dexterity of 9 gives 4 and
    // 2.
    const Case cases[] = {
        {0, 0, 0, 2, 3, 0, 0, 0},
        {10, 0, 0, 7, 13, 0, 0, 0},
        {11, 9, 7, 7, 14, 3, 4, 2},
        {-5, -7, -3, 0, -2, -1, -3, -1},  // division truncates toward zero
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& p = fresh(t);
        p.stats[stat::strength] = c.strength;
        p.stats[stat::dexterity] = c.dexterity;
        p.stats[stat::intuition] = c.intuition;
        recompute(t.w(), p);
        EXPECT_EQ(p.props[prop::min_damage], c.min_damage) << c.strength;
        EXPECT_EQ(p.props[prop::max_damage], c.max_damage) << c.strength;
        EXPECT_EQ(p.props[prop::mf_crit], c.mf_crit) << c.intuition;
        EXPECT_EQ(p.props[prop::mf_dodge], c.mf_dodge) << c.dexterity;
        EXPECT_EQ(p.props[prop::mf_counter], c.mf_counter) << c.dexterity;
        EXPECT_EQ(p.props[prop::b_attacks], 1);
        EXPECT_EQ(p.props[prop::b_blocks], 2);
        EXPECT_EQ(p.props[prop::health], 0);
    }
}

TEST(Recompute, WhatTheHandsHoldDecidesOnFistsAndBlocks) {
    struct Case {
        const char* what;
        int32_t right_slot;  // -1: nothing in the right hand
        int32_t left_slot;
        int16_t min_damage;
        int16_t b_blocks;
    };
    item weapon = make_item("w", kSlotWeapon);
    weapon.props[prop::min_damage] = 4;
    // Fists count while neither hand holds a weapon, so a shield alone keeps the minimum of 2, and
    // a weapon in either hand gives its own 4 instead of 4 + 2. The shield's b_blocks of 2 raises
    // the result from 2 to 3, not to 4.
    const Case cases[] = {
        {"nothing", -1, -1, 2, 2},
        {"a shield only", -1, kSlotShield, 2, 3},
        {"a weapon in the left hand", -1, kSlotWeapon, 4, 2},
        {"a weapon in the right hand", kSlotWeapon, -1, 4, 2},
        {"weapon and shield", kSlotWeapon, kSlotShield, 4, 3},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& p = fresh(t);
        if (c.right_slot >= 0) p.equip[1] = static_cast<uint16_t>(give(p, weapon));
        if (c.left_slot >= 0) {
            item left = c.left_slot == kSlotWeapon ? weapon : make_item("s", kSlotShield);
            if (c.left_slot == kSlotShield) left.props[prop::b_blocks] = 2;
            p.equip[11] = static_cast<uint16_t>(give(p, left));
        }
        recompute(t.w(), p);
        EXPECT_EQ(p.props[prop::min_damage], c.min_damage) << c.what;
        EXPECT_EQ(p.props[prop::b_blocks], c.b_blocks) << c.what;
    }
}

TEST(Recompute, HighStatsGiveModifiersAt50And100) {
    struct Case {
        stat::Index s;
        int16_t value;
        prop::Index p;
        int16_t expected;
    };
    // The bonuses step up exactly at 50 and 100, hence the rows with 49 and 99. Written sums keep
    // the tier bonus apart from the regular share: intuition 50 gives 35 plus 50 / 2. Health is 6
    // for a point of vinos and mana 10 for a point of wisdom.
    const Case cases[] = {
        {stat::strength, 49, prop::mf_damage, 0},
        {stat::strength, 50, prop::mf_damage, 10},
        {stat::strength, 100, prop::mf_damage, 25},
        {stat::dexterity, 100, prop::mf_dodge, 105 + 50},  // plus the bare-hand dexterity / 2
        {stat::dexterity, 50, prop::mf_anticrit, 15},
        {stat::dexterity, 100, prop::mf_counter, 15 + 25},
        {stat::intuition, 50, prop::mf_crit, 35 + 25},
        {stat::intuition, 100, prop::mf_antidodge, 45},
        {stat::intuition, 100, prop::mf_crit_power, 25},
        {stat::vinos, 50, prop::d_damage, 10},
        {stat::vinos, 100, prop::d_damage, 25},
        {stat::vinos, 100, prop::health, 600},
        {stat::intellect, 99, prop::mf_magic, 5},
        {stat::intellect, 100, prop::mf_magic, 15},
        {stat::wisdom, 50, prop::mf_magic, 20},
        {stat::wisdom, 100, prop::mf_magic, 45},
        {stat::wisdom, 100, prop::mana, 1000},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& p = fresh(t);
        p.stats[c.s] = c.value;
        recompute(t.w(), p);
        EXPECT_EQ(p.props[c.p], c.expected) << stat_keys[c.s].key << " " << c.value;
    }
}

TEST(Recompute, ItemsAndEffectsCountTowardsTheThresholds) {
    TestWorld t;
    player& p = fresh(t);
    // 40 from the base, 5 from the ring and 5 from the effect reach 50 only together, so the tier
    // bonus must be worked out after all three are summed.
    p.stats[stat::strength] = 40;
    item ring = make_item("r", kSlotRing);
    ring.props[prop::strength] = 5;
    p.equip[8] = static_cast<uint16_t>(give(p, ring));
    p.sost.push_back(effect(100, {{"strength", 5}}));
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::strength], 50);
    EXPECT_EQ(p.props[prop::mf_damage], 10);
}

TEST(Recompute, EffectsAddTheirFirstValueAlwaysAndOthersOnlyWhenPositive) {
    TestWorld t;
    t.w().play_time = 50;
    player& p = fresh(t);
    p.stats[stat::dexterity] = 20;
    // The first value applies even when negative, giving 20 - 5 = 15, but the -5 in second place
    // is skipped and intuition stays 0.
    p.sost.push_back(effect(60, {{"dexterity", -5}, {"intuition", -5}, {"d_fire", 4}}));
    p.sost.push_back(effect(50, {{"strength", 7}}));  // ends now: expired
    // An empty key is passed over without a message box, and 51 is still later than the play time
    // of 50.
    p.sost.push_back(effect(51, {{"", 3}, {"vinos", 0}}));
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::dexterity], 15);
    EXPECT_EQ(p.props[prop::intuition], 0);
    EXPECT_EQ(p.props[prop::d_fire], 4);
    EXPECT_EQ(p.props[prop::strength], 0);
    ASSERT_EQ(p.sost.size(), 2u);
    EXPECT_EQ(p.sost[1].duration, 51);  // the last effect took the expired one's place
    EXPECT_TRUE(t.platform.boxes.empty());
}

// A platform whose first box runs another command before it returns, as a box does while the
// user has not answered it yet.
struct NestedPlatform : FakePlatform {
    std::function<void()> during_box;
    void message(const std::string& text, BoxKind kind, const std::string& title) override {
        FakePlatform::message(text, kind, title);
        // The hook is taken out before it is run, so a box raised from inside it cannot start it a
        // second time.
        if (auto f = std::exchange(during_box, nullptr)) f();
    }
};

TEST(Recompute, AnEffectListReplacedWhileAnUnknownKeyIsReportedIsNotReadAgain) {
    NestedPlatform platform;
    World w(platform);
    player& p = w.players[2];
    p.sost.push_back(effect(100, {{"bogus", 1}, {"strength", 5}}));
    p.sost.push_back(effect(100, {{"dexterity", 2}}));
    // A game loaded meanwhile replaces the whole list.
    platform.during_box = [&] { std::vector<sostayanie>().swap(p.sost); };
    // Swapping with an empty vector gives up the storage, which clear() need not do, so a
    // reference into p.sost held across the box would dangle. The strength of 5 has to come from a
    // copy of the effect taken before the box.
    recompute(w, p);
    EXPECT_EQ(box_texts(platform), std::vector<std::string>{"Ключ bogus не найден!"});
    EXPECT_TRUE(p.sost.empty());
    EXPECT_EQ(p.props[prop::strength], 5);  // the effect as it was when it was read
    EXPECT_EQ(p.props[prop::dexterity], 0);
}

TEST(Recompute, FrozenEffectsOfTheUserNeverExpire) {
    TestWorld t;
    t.w().play_time = 1000;
    // The flag sits on the user, yet it also keeps the effect of the character in slot 2, whose
    // end at 10 is long past at time 1000.
    t.user().effects_frozen = true;
    player& p = fresh(t);
    p.sost.push_back(effect(10, {{"strength", 7}}));
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::strength], 7);
    EXPECT_EQ(p.sost.size(), 1u);
}

TEST(Recompute, WornOutItemsAreRemovedAndTheFillerIsCheckedToo) {
    TestWorld t;
    player& p = t.user();
    item good = make_item("good", 17);
    item worn = make_item("worn", 17);
    worn.wear = worn.durability = 5;
    item fresh_zero = make_item("zero", 17);
    fresh_zero.durability = 0;
    give(p, good);
    give(p, worn);
    give(p, good);
    give(p, fresh_zero);  // fills the hole of "worn" and goes too
    // Removing entry 2 moves the last entry, 4, into the hole, so the same position has to be
    // looked at again before going on. Two of the four sell_table rows leave with the two items.
    t.w().trade.sell_table = {{1}, {2}, {3}, {4}};
    recompute(t.w(), p);
    ASSERT_EQ(p.inv_count, 3);
    EXPECT_EQ(p.invent[1].shortname, "good");
    EXPECT_EQ(p.invent[2].shortname, "good");
    EXPECT_EQ(t.w().trade.sell_table.size(), 2u);
}

TEST(Recompute, WeightCountsEveryOwnedItemOnce) {
    TestWorld t;
    player& p = fresh(t);
    item a = make_item("a", kSlotHelmet);
    a.props[prop::weight] = 7;
    item b = make_item("b", kSlotOther);
    b.props[prop::weight] = 5;
    // The helmet is both owned and worn; counting it in both places would give 19.
    p.equip[0] = static_cast<uint16_t>(give(p, a));
    give(p, b);
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::weight], 12);
}

TEST(Recompute, AnUnmetRequirementTakesTheItemOffButKeepsIt) {
    struct Case {
        const char* what;
        int16_t strength;
        int32_t level;
        bool stays_worn;
    };
    const Case cases[] = {
        {"met", 10, 3, true},
        {"strength too low", 9, 3, false},
        {"level too low", 10, 2, false},
    };
    for (const auto& c : cases) {
        TestWorld t;
        player& p = fresh(t);
        p.level = c.level;
        p.stats[stat::strength] = c.strength;
        item axe = make_item("axe", kSlotWeapon);
        axe.reqs[stat::strength] = 10;
        axe.n_level = 3;
        axe.props[prop::max_damage] = 20;
        item scroll = make_item("sc", kSlotScroll);
        scroll.reqs[stat::strength] = 10;
        p.equip[1] = static_cast<uint16_t>(give(p, axe));
        p.magic_slots[5] = static_cast<uint16_t>(give(p, scroll));
        recompute(t.w(), p);
        EXPECT_EQ(p.equip[1] != 0, c.stays_worn) << c.what;
        EXPECT_EQ(p.inv_count, 3) << c.what;
        // Taken off, the axe no longer adds its damage; the fists strike instead.
        EXPECT_EQ(p.props[prop::max_damage], c.stays_worn ? 20 : c.strength + 3) << c.what;
        // The scroll requires strength but no level, so in the level case stays_worn speaks for
        // the axe alone.
        if (c.level == 3) {
            EXPECT_EQ(p.magic_slots[5] != 0, c.stays_worn) << c.what;
        }
    }
}

TEST(Recompute, LosingOneItemCanTakeOffTheItemsItCarried) {
    TestWorld t;
    player& p = fresh(t);
    p.stats[stat::strength] = 8;
    item belt = make_item("belt", kSlotBelt);  // gives the strength the ring needs
    belt.props[prop::strength] = 2;
    belt.reqs[stat::dexterity] = 1;  // and needs dexterity the character lacks
    item ring = make_item("ring", kSlotRing);
    ring.reqs[stat::strength] = 10;
    p.equip[3] = static_cast<uint16_t>(give(p, belt));
    p.equip[8] = static_cast<uint16_t>(give(p, ring));
    // With the belt on, strength is 8 + 2 = 10 and the ring's requirement holds; once the belt is
    // off it is 8. The remaining items therefore have to be checked again after a removal.
    recompute(t.w(), p);
    EXPECT_EQ(p.equip[3], 0);
    EXPECT_EQ(p.equip[8], 0);
    EXPECT_EQ(p.props[prop::strength], 8);
}

TEST(Recompute, HealthAndManaAreCappedNeverRaised) {
    struct Case {
        double hp, mana;
        double hp_after, mana_after;
    };
    // With 20 points in each stat the caps are 120 and 200; the -3 row shows that a value below
    // zero is left alone too.
    const Case cases[] = {{150, 300, 120, 200}, {100, 50, 100, 50}, {-3, 0, -3, 0}};
    for (const auto& c : cases) {
        TestWorld t;
        player& p = fresh(t);
        p.stats[stat::vinos] = 20;
        p.stats[stat::wisdom] = 20;
        p.hp = c.hp;
        p.mana = c.mana;
        recompute(t.w(), p);
        EXPECT_EQ(p.props[prop::health], 120);
        EXPECT_EQ(p.hp, c.hp_after);
        EXPECT_EQ(p.mana, c.mana_after);
    }
}

TEST(Recompute, AnItemsZonesAndSumsWrapInSixteenBits) {
    TestWorld t;
    player& p = fresh(t);
    item a = make_item("a", kSlotHelmet);
    a.props[prop::b_attacks] = 2;
    a.props[prop::d_head] = 32767;
    item b = make_item("b", kSlotBoots);
    b.props[prop::d_head] = 1;
    p.equip[0] = static_cast<uint16_t>(give(p, a));
    p.equip[12] = static_cast<uint16_t>(give(p, b));
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::b_attacks], 2);
    // 32767 + 1 does not fit an int16_t and wraps to the lowest value; the sum is not clamped.
    EXPECT_EQ(p.props[prop::d_head], -32768);
}

TEST(Recompute, SlotsWithBadIndicesAddNothingAndNeverCrash) {
    TestWorld t;
    player& p = fresh(t);
    p.equip.fill(900);
    p.magic_slots.fill(65535);
    // With the right hand empty and the left pointing at nothing owned, the fists still count: 0 +
    // 3 gives the maximum of 3.
    p.equip[1] = 0;
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::max_damage], 3);
    player blank;  // not even entry 0
    recompute(t.w(), blank);
    EXPECT_EQ(blank.props[prop::b_blocks], 2);
}

TEST(Recompute, TheUserAtLevel21IsRenamed) {
    TestWorld t;
    t.user().name = "x";
    t.user().level = 21;
    // The character recomputed is not the user, yet the user's level is the one looked at.
    recompute(t.w(), fresh(t));
    EXPECT_EQ(t.user().name, "Мироздатель");
}

TEST(Recompute, ZapasComesFromTheSpecialAbility) {
    TestWorld t;
    player& p = fresh(t);
    p.osob[0] = 2;
    recompute(t.w(), p);
    EXPECT_EQ(p.props[prop::zapas], 2);
}

}  // namespace
}  // namespace rg
