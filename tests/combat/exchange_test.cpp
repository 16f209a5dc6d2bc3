/*
 * Pins down the arithmetic of one exchange of blows and of the formulas beneath it, down to the
 * exact log text. Random numbers come from a script, and a plain open blow takes them in a fixed
 * order: dodge, critical, base damage, armour piercing, armour share. A dodge adds a counter draw,
 * a block ends the ordinary blow after the critical draw, and weapon magic draws last. Adding,
 * dropping or moving a draw in the combat code therefore shifts the later values and breaks these
 * tests. Log lines are expected newest first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "arena.h"
#include "combat/exchange.h"

namespace rg {
namespace {

const std::string kUser = "<font class=B1>Ратибор</font>";
const std::string kFoeName = "<font class=B2>Велес</font>";

// Велес's attack string is empty, so just the user strikes and the script needs no draws for a
// return blow. The user's blocks come last because they matter only when a counter-blow is struck;
// note that exchange takes them before the opponent's.
std::string strike(Arena& a, std::string attack, std::string foe_blocks,
                   std::string user_blocks = "45") {
    return exchange(a.w(), {kUserSlot, Arena::kFoe}, {attack, ""}, {user_blocks, foe_blocks});
}

TEST(Exchange, ADodgeWithoutCounterEndsTheBlowWithoutMagic) {
    Arena a;
    a.wear(Arena::kFoe, 5, {{prop::mf_dodge, 50}});
    a.wear(kUserSlot, 5, {{prop::magic_hit_fire, 20}});
    a.script({10, 0});  // 10 < 50 dodges; mf_counter 0 is not above 0
    EXPECT_EQ(strike(a, "1", "23"),
              kStamp + kFoeName + " уклонился от удара " + kUser + " в голову.<br>\n\r");
    // Two draws prove that the blow stopped at the dodge: neither a critical nor the fire of the
    // worn item was rolled, though magic_hit_fire is 20.
    EXPECT_EQ(a.w().rng.draws, 2u);
    EXPECT_EQ(a.at(Arena::kFoe).dodges, 1);
    EXPECT_EQ(a.user().strikes, 1);
    EXPECT_EQ(a.at(Arena::kFoe).hp, 60);
}

TEST(Exchange, ACounterStrikeIsCheckedAgainstTheBlocksOfTheFirstStriker) {
    const std::string counter_line =
        kStamp + kFoeName + " уклонился от удара " + kUser + " в голову и нанес контрудар.<br>\n\r";
    struct Case {
        std::string user_blocks, foe_blocks, expected;
    };
    const Case cases[] = {
        // The user covers the head: the counter is blocked although Велес does not cover it.
        {"12", "45", kStamp + kUser + " блокировал удар " + kFoeName + " в голову.<br>\n\r"},
        // The user leaves the head open: Велес's own cover of it does not matter.
        {"34", "12",
         kStamp + kFoeName + " нанес " + kUser +
             " удар в голову. <Font Color=#006699><b>-2</b></font> [58/60] <br>\n\r"},
    };
    for (const Case& c : cases) {
        Arena a;
        a.wear(Arena::kFoe, 5, {{prop::mf_dodge, 50}, {prop::mf_counter, 100}});
        // 10 is under the dodge chance of 50 and 5 under the counter chance of 100. The
        // counter-blow has no dodge draw of its own, so 139 is already its critical draw; 0, 99
        // and 0 are damage, piercing and armour. In the blocked case the last three stay unused.
        a.script({10, 5, 139, 0, 99, 0});
        EXPECT_EQ(strike(a, "1", c.foe_blocks, c.user_blocks), c.expected + counter_line);
        // A counter-blow is not counted as a strike of the dodger; `strikes` counts blows from a
        // fighter's own attack string.
        EXPECT_EQ(a.at(Arena::kFoe).strikes, 0);
        EXPECT_EQ(a.user().strikes, 1);
    }
}

// A counter-blow is the dodger's whole blow (critical, damage, weapon magic, its counters) against
// the first striker's cover; the striker's next blow and the dodger's own attack find the roles
// as they were.
TEST(Exchange, ACounterBlowIsTheDodgersBlowAndLeavesTheRolesAsTheyWere) {
    Arena a;
    a.wear(Arena::kFoe, 5,
           {{prop::mf_dodge, 50},
            {prop::mf_counter, 100},
            {prop::mf_crit, 50},
            {prop::magic_hit_fire, 20}});
    a.script({
        10, 5, 0, 0, 99, 0, 4,  // Ратибор's head blow: dodged, countered, critical, fire
        99, 0,                  // his chest blow: not dodged, blocked, not critical
        0, 139, 0, 99, 0, 0,    // Велес's belly blow: not dodged, open, not critical, fire
    });
    const std::string text = exchange(a.w(), {kUserSlot, Arena::kFoe}, {"12", "3"}, {"45", "23"});
    // Fire draws 0 to 4 on top of half of magic_hit_fire: with 20 that is 10 plus the draw, so the
    // counter's 4 gives 14 and the last blow's 0 gives 10.
    auto fire = [](int d, int hp) {
        return kStamp + kUser + " получил урон от огня. <font color=red><b>-" + std::to_string(d) +
               "</b></font> [" + std::to_string(hp) + "/60]<br>\n\r";
    };
    EXPECT_EQ(text, fire(10, 30) + kStamp + kFoeName + " нанес " + kUser +
                        " удар в живот. <Font Color=#006699><b>-2</b></font> [40/60] <br>\n\r" +
                        kStamp + kFoeName + " блокировал удар " + kUser + " в грудь.<br>\n\r" +
                        fire(14, 42) + kStamp + kFoeName + " нанес " + kUser +
                        " удар в голову. <Font Color=red><b>-4</b></font> [56/60] <br>\n\r" +
                        kStamp + kFoeName + " уклонился от удара " + kUser +
                        " в голову и нанес контрудар.<br>\n\r");
    // Seven draws for the dodged blow and its counter, two for the blocked blow, six for Велес's
    // own attack.
    EXPECT_EQ(a.w().rng.draws, 15u);
    const player& u = a.user();
    const player& f = a.at(Arena::kFoe);
    EXPECT_EQ(u.hp, 30);
    EXPECT_EQ(u.strikes, 2);
    EXPECT_EQ(f.strikes, 1);
    EXPECT_EQ(f.dodges, 1);
    EXPECT_EQ(f.crits, 1);
    EXPECT_EQ(f.hits, 2);
    // The sum of both blows and both fires: 4 + 14 + 2 + 10 = 30, which takes the user from 60 to
    // 30. crit_damage below holds just the critical blow's 4; the fire that followed it is not
    // part of it.
    EXPECT_EQ(f.damage_dealt, 30);
    EXPECT_EQ(f.crit_damage, 4);
    EXPECT_EQ(f.blocks_done, 1);
    EXPECT_EQ(u.hits + u.crits + u.dodges + u.blocks_done + u.damage_dealt, 0);
    EXPECT_EQ(f.hp, 60);
}

TEST(Exchange, ABlockCountsOncePerMatchingZone) {
    Arena a;
    a.script({0, 0});
    EXPECT_EQ(strike(a, "2", "22"),
              kStamp + kFoeName + " блокировал удар " + kUser + " в грудь.<br>\n\r");
    // Велес named zone 2 twice, so one stopped blow counts as two blocks, while the log gets a
    // single line.
    EXPECT_EQ(a.at(Arena::kFoe).blocks_done, 2);
    EXPECT_EQ(a.at(Arena::kFoe).hp, 60);
    EXPECT_EQ(a.user().hits, 0);
}

TEST(Exchange, ACriticalBlowBreaksThroughABlockAtHalfItsPower) {
    Arena a;
    a.wear(kUserSlot, 5, {{prop::mf_crit, 50}, {prop::mf_crit_power, 50}});
    // no dodge, crit (50 > 0), damage 2 + 0, armour not pierced, no armour
    a.script({0, 0, 0, 99, 0});
    // (2 × 2 + 50% of 4) div 2 = 3
    EXPECT_EQ(strike(a, "2", "23"),
              kStamp + kUser + ", пробив блок, нанес " + kFoeName +
                  " удар в грудь. <Font Color=red><b>-3</b></font> [57/60] <br>\n\r");
    const player& u = a.user();
    EXPECT_EQ(u.crits, 1);
    EXPECT_EQ(u.hits, 1);
    EXPECT_EQ(u.damage_dealt, 3);
    EXPECT_EQ(u.crit_damage, 3);
    // The block is credited to the defender even though the blow broke through it.
    EXPECT_EQ(a.at(Arena::kFoe).blocks_done, 1);
}

TEST(Exchange, TwoWeaponsStrikeRightLeftRight) {
    Arena a;
    a.user().level = 3;
    a.wear(kUserSlot, kSlotWeapon, {{prop::min_damage, 10}, {prop::max_damage, 10}}, kSlotWeapon);
    // The last argument is the kind of the item: a weapon worn in the shield's slot is what makes
    // the left hand strike.
    a.wear(kUserSlot, kSlotShield, {{prop::min_damage, 20}, {prop::max_damage, 20}}, kSlotWeapon);
    a.fighter(Arena::kFoe, 2, "Велес", {{stat::vinos, 40}});
    a.script({0, 0, 0, 99, 0, 0, 0, 0, 99, 0, 0, 0, 0, 99, 0});
    // Both weapons give 30; the striking hand adds its own damage × level / 3 once more.
    auto line = [](int d, int hp) {
        return kStamp + kUser + " нанес " + kFoeName + " удар в голову. <Font Color=#006699><b>-" +
               std::to_string(d) + "</b></font> [" + std::to_string(hp) + "/240] <br>\n\r";
    };
    // The right hand's own part is 10 × 3 / 3 = 10 and the left hand's 20 × 3 / 3 = 20, so the
    // blows are 40, 50 and 40. Health goes 240, 200, 150, 110, and the log shows the last blow
    // first.
    EXPECT_EQ(strike(a, "111", "45"), line(40, 110) + line(50, 150) + line(40, 200));
}

TEST(Exchange, ANegativeStrengthTakesNoHealthButEarnsExperience) {
    Arena a;
    a.fighter(kUserSlot, 1, "Ратибор", {{stat::strength, -5}});
    a.script({0, 0, 99, 0});  // no base damage draw for a weak striker
    EXPECT_EQ(strike(a, "1", "45"), kStamp + kUser + " нанес " + kFoeName +
                                        " удар в голову. <Font Color=#006699><b>-0</b></font> "
                                        "[60/60] <br>\n\r");
    // Four draws instead of five: dodge, critical, piercing and armour. If a base damage draw were
    // taken here, 99 would land in the wrong place and the expected text would no longer match.
    EXPECT_EQ(a.w().rng.draws, 4u);
    EXPECT_EQ(a.user().damage_dealt, 0);
    EXPECT_EQ(a.user().hits, 1);
    // The computed blow of 1 against 60 health at Велес's row 0 (kill experience 5).
    EXPECT_DOUBLE_EQ(a.user().battle_exp, 1.0 / 60 * 5);
}

TEST(Exchange, TheBellyIsArmouredByTheChest) {
    struct Case {
        std::vector<int> draws;
        int damage;
    };
    // Bare hands with strength 40 strike 22 to 43; the base draw is 0.
    const Case cases[] = {
        {{0, 0, 0, 99, 4}, 13},  // chest armour 20: 4 + 20 div 4 = 9 absorbed
        {{0, 0, 0, 0}, 22},      // Random(100) 0 pierces even without mf_through_armor
    };
    for (const Case& c : cases) {
        Arena a;
        a.fighter(kUserSlot, 1, "Ратибор", {{stat::strength, 40}});
        // The waist armour of 100 is a decoy. If zone 3 used it, even its lowest share of 25 would
        // swallow the blow of 22, so a result of 13 shows that the chest's 20 was taken.
        a.wear(Arena::kFoe, 5, {{prop::d_chest, 20}, {prop::d_waist, 100}});
        a.w().rng.script.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(strike(a, "3", "12"), kStamp + kUser + " нанес " + kFoeName +
                                            " удар в живот. <Font Color=#006699><b>-" +
                                            std::to_string(c.damage) + "</b></font> [" +
                                            std::to_string(60 - c.damage) + "/60] <br>\n\r");
    }
}

TEST(Exchange, WeaponMagicStrikesAtHalfStrengthAfterABlock) {
    Arena a;
    a.fighter(kUserSlot, 1, "Ратибор", {{stat::fire, 5}});
    a.user().up = 3;
    a.wear(kUserSlot, kSlotWeapon, {{prop::magic_hit_fire, 20}}, kSlotWeapon);
    a.wear(Arena::kFoe, 5, {{prop::d_fire, 2}});
    // No dodge, no critical, and 4 for the fire. The blow is blocked, so there are no draws for
    // damage or armour between the critical and the fire.
    a.script({0, 0, 4});
    // floor((5 / 5 + 1) × (4 + 20 div 2) − 2) = 26, halved
    EXPECT_EQ(strike(a, "1", "12"), kStamp + kFoeName +
                                        " получил урон от огня. <font color=red><b>-13</b></font> "
                                        "[47/60]<br>\n\r" +
                                        kStamp + kFoeName + " блокировал удар " + kUser +
                                        " в голову.<br>\n\r");
    EXPECT_EQ(a.user().damage_dealt, 13);
    // Weapon magic is worth the striker's own row (row 3: 10).
    EXPECT_DOUBLE_EQ(a.user().battle_exp, 13.0 / 60 * 10);
}

TEST(Exchange, BothSidesStrikeInTurnAndTheFallenStillStrike) {
    Arena a;
    a.fighter(kUserSlot, 1, "Ратибор", {{stat::strength, 40}});
    // The first blow already takes this fighter to 0, and health is not allowed below that: 5 − 22
    // is shown as [0/60]. His own blow is still struck, since the fallen are removed later by
    // death_check and not inside the exchange.
    a.at(Arena::kFoe).hp = 5;
    a.script({0, 0, 0, 99, 0, 0, 0, 0, 99, 0});
    const std::string text = exchange(a.w(), {kUserSlot, Arena::kFoe}, {"1", "4"}, {"23", "23"});
    EXPECT_EQ(text, kStamp + kFoeName + " нанес " + kUser +
                        " удар в пояс. <Font Color=#006699><b>-2</b></font> [58/60] <br>\n\r" +
                        kStamp + kUser + " нанес " + kFoeName +
                        " удар в голову. <Font Color=#006699><b>-22</b></font> [0/60] <br>\n\r");
}

TEST(HandDamage, AnAbsurdLevelFromADamagedSaveWrapsInsteadOfOverflowing) {
    Arena a;
    a.wear(kUserSlot, kSlotWeapon, {{prop::min_damage, 10}, {prop::max_damage, 10}}, kSlotWeapon);
    // A level no game reaches, as a broken save could hold. 10 × this level is about 21 thousand
    // million, far beyond 32 bits, so both the code and the expected value need 64-bit arithmetic
    // before the cut to 16 bits.
    a.user().level = std::numeric_limits<int32_t>::max();
    hand_damage(a.w(), a.user(), 0);
    // The weapon's 10 from the worn figures, then 10 × level / 3 wrapped to 16 bits.
    const int16_t expected = wrap16(10 + int64_t{10} * std::numeric_limits<int32_t>::max() / 3);
    EXPECT_EQ(a.user().props[prop::max_damage], expected);
    EXPECT_EQ(a.user().props[prop::min_damage], expected);
}

TEST(ChanceFormulas, DodgeAndCritChancesFollowTheirThresholds) {
    struct Case {
        int own, against, dodge, crit;
    };
    // Dodge: mf_dodge against mf_antidodge; crit: mf_crit against mf_anticrit.
    const Case cases[] = {
        {50, 20, 30, 30}, {150, 30, 80, 56}, {150, -10, 160, 160}, {200, 50, 75, 52},
        {20, 20, 0, 0},   {10, 40, 0, 0},    {129, 0, 100, 129},   {130, 13, 90, 63},
    };
    // Below the threshold the chance is the plain difference, never under 0. For 150 against 30 it
    // is scaled: dodge 100 × 120 / 150 = 80, critical 70 × 120 / 150 = 56. The threshold differs
    // between the two: an own value of 129 is scaled for a dodge (100) but not for a critical
    // (129). A negative opposing value keeps the plain difference, 150 + 10 = 160.
    for (const Case& c : cases) {
        player d, a;
        d.props[prop::mf_dodge] = static_cast<int16_t>(c.own);
        a.props[prop::mf_antidodge] = static_cast<int16_t>(c.against);
        a.props[prop::mf_crit] = static_cast<int16_t>(c.own);
        d.props[prop::mf_anticrit] = static_cast<int16_t>(c.against);
        EXPECT_EQ(dodge_chance(d, a), c.dodge) << c.own << " vs " << c.against;
        EXPECT_EQ(crit_chance(a, d), c.crit) << c.own << " vs " << c.against;
    }
}

TEST(ZoneArmour, AbsorbsAQuarterToThreeQuartersAndReportsABadZone) {
    Arena a;
    player d;
    d.props[prop::d_head] = 1;
    d.props[prop::d_legs] = 10;
    // One draw for each call on a real zone. Armour 1 uses up the 7 and still absorbs 0; armour 10
    // gives a quarter, 2, plus the draw: 2 + 0 = 2 and 2 + 4 = 6.
    a.script({7, 0, 4});
    EXPECT_EQ(zone_armour(a.w(), d, 1), 0);
    EXPECT_EQ(zone_armour(a.w(), d, 5), 2);
    EXPECT_EQ(zone_armour(a.w(), d, 5), 6);
    EXPECT_TRUE(a.platform.boxes.empty());
    EXPECT_EQ(zone_armour(a.w(), d, 7), 0);
    EXPECT_EQ(box_texts(a.platform),
              std::vector<std::string>{"Попытка обращения к зоне 7 в функции рассчета брони."});
}

TEST(ExperienceCredit, AVictimWithoutHealthIsWorthNothing) {
    Arena a;
    player victim;
    // Experience is the share of the victim's full health times a row's kill experience, so a
    // health of 0 has to be caught before the division. With 50 health, 25 damage at row 3 gives
    // 25 / 50 × 10 = 5.
    victim.props[prop::health] = 0;
    EXPECT_EQ(experience_for(a.w(), 25, victim, 0), 0);
    victim.props[prop::health] = 50;
    EXPECT_DOUBLE_EQ(experience_for(a.w(), 25, victim, 3), 5);
    // An `up` past the table counts as its last row.
    EXPECT_DOUBLE_EQ(experience_for(a.w(), 50, victim, 255), a.w().exp_table[249].kill_exp);
}

TEST(ZoneStrings, OnlyTheAnnouncedNumberOfZoneDigitsFit) {
    player u;
    // The strings must match these two numbers exactly: two digits of attack and three of blocks,
    // each digit from 1 to 5. One string that is too short, too long or holds another character is
    // enough to refuse the pair.
    u.props[prop::b_attacks] = 2;
    u.props[prop::b_blocks] = 3;
    struct Case {
        const char* attack;
        const char* block;
        bool fits;
    };
    const Case cases[] = {
        {"15", "345", true},  {"155", "345", false}, {"1", "345", false}, {"12", "34", false},
        {"60", "345", false}, {"12", "3a5", false},  {"", "", false},     {"12", "3455", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zone_strings_fit(u, c.attack, c.block), c.fits) << c.attack << ";" << c.block;
}

TEST(DeathCheck, EveryFallenFighterLeavesTheListAndTheLastLivingFillsTheHole) {
    Arena a;
    for (uint16_t s = 3; s <= 6; ++s) a.fighter(s, 2, "Боец" + std::to_string(s));
    a.sides({kUserSlot}, {Arena::kFoe, 3, 4, 5, 6});
    a.at(Arena::kFoe).hp = 0;
    // Health is fractional, and less than one whole point already counts as fallen: this fighter
    // is listed among the dead below.
    a.at(3).hp = 0.5;
    a.at(6).hp = 0;
    std::string text = "x";
    // Death lines are put in front of what the text already holds, so the "x" ends up last and the
    // latest death first. After a hole is filled the same place must be looked at again, or slot
    // 6, moved there while dead, would be missed.
    death_check(a.w(), text, DeathLine::timer);
    const std::string head = "<font class=sysdate>2:5</font> <b><font color=#000000>";
    // Slot 2 falls first; slot 6 takes its place and falls too, slot 5 fills the hole; then slot 3
    // falls and slot 4 fills its place.
    EXPECT_EQ(text, head + "Боец3</font></b> мертв<br>\n\r" + head +
                        "Боец6</font></b> мертв<br>\n\r" + head +
                        "Велес</font></b> мертв<br>\n\rx");
    const BattleSides& b = a.w().battle.sides;
    ASSERT_EQ(b.alive_count[1], 2);
    EXPECT_EQ(b.alive[1][0], 5);
    EXPECT_EQ(b.alive[1][1], 4);
    EXPECT_EQ(b.alive_count[0], 1);
}

}  // namespace
}  // namespace rg
