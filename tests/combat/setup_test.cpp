/*
 * Checks how a battle is set up: a level code becomes a range of levels, the start command either
 * refuses or fills both sides with generated fighters, and a further command moves the target. The
 * start tests share one fixture, which clears the battle that its base prepares and then passes
 * text arguments to the same function the game's command reaches. The results are read from the
 * world, from the command's redirect and from the message boxes the fake platform collected. The
 * last test uses the base fixture directly, because it needs a battle with living opponents
 * already standing.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "arena.h"
#include "combat/setup.h"

namespace rg {
namespace {

// No battle yet: the user alone at full health, the fighter slots free.
struct Hall : Arena {
    // The stale target position 5 and the log "old" are there to be noticed: a successful start
    // must turn them into -1 and an empty log, while a refusal must leave the log alone. Slot 1 is
    // the user's, so generated fighters begin at slot 2.
    Hall() {
        w().battle.sides = BattleSides{};
        w().battle.running = false;
        w().battle.next_slot = 2;
        w().battle.target_pos = 5;
        w().battle.log = "old";
        user().team = 0;
        user().level = 3;
        // Opponents' levels stay far below 99, so no kit matches one. This keeps the number of
        // random draws per fighter at two, which the scripted test depends on.
        for (auto& k : w().kits) k.level = 99;
    }
    // The arguments are, in order, the size of the user's side with the user counted in, the size
    // of the other side, the level code of the allies, the level code of the enemies, and "true"
    // for a fist fight. The command is returned because the page to show next is written into its
    // redirect.
    Command start(std::vector<std::string> args) {
        Command c;
        c.name = "startBattle";
        c.args = std::move(args);
        start_battle(w(), c);
        return c;
    }
};

// Codes outside 0 to 6 act like code 0. A lower end stops at 0, as code 2 at level 1 shows, yet
// the ends may cross: code 5 at level 20 gives 19 to 14. In the last two rows the level's low byte
// is 255, so one more wraps to 0 and one less is 254.
TEST(LevelRange, EveryCodeGivesItsRange) {
    struct Case {
        int code, level, low, high;
    };
    const Case cases[] = {
        {0, 7, 0, 21},
        {1, 7, 0, 7},
        {2, 1, 0, 0},
        {2, 7, 0, 6},
        {3, 0, 0, 0},
        {3, 7, 7, 7},
        {4, 7, 0, 8},
        {5, 3, 2, 14},
        {5, 0, 0, 21},
        {6, 0, 0, 1},
        {6, 5, 4, 6},
        {9, 7, 0, 21},
        {-1, 7, 0, 21},
        {5, 20, 19, 14},
        // A damaged save's level: the ends wrap as bytes instead of overflowing.
        {4, 2147483647, 0, 0},
        {6, 2147483647, 254, 0},
    };
    for (const Case& c : cases) {
        const LevelRange r = level_range(c.code, c.level);
        EXPECT_EQ(r.low, c.low) << c.code << " at " << c.level;
        EXPECT_EQ(r.high, c.high) << c.code << " at " << c.level;
    }
}

// The refusal returns to the page the application was made from, to apply again once healed;
// without one of the user's city, to that city's battle hall.
TEST(StartBattle, TooLittleHealthIsRefusedAndLeavesNoBattle) {
    struct Case {
        City city;
        const char* applied_from;
        const char* back;
    };
    const Case cases[] = {
        {City::dedoda, "", "about:poedinki"},
        {City::capital, "", "about:poedinkicap"},
        {City::dedoda, "zayavka", "about:zayavka"},
        {City::dedoda, "zayavkadog", "about:zayavkadog"},
        {City::capital, "zayavkanovcap", "about:zayavkanovcap"},
        {City::capital, "zayavkagroupcap", "about:zayavkagroupcap"},
        {City::capital, "zayavkagroup",
         "about:poedinkicap"},  // applied for in DedodaZoze, then travelled
        {City::dedoda, "zayavkacap", "about:poedinki"},
        {City::dedoda, "glavn", "about:poedinki"},
    };
    for (const Case& k : cases) {
        Hall h;
        h.user().city = k.city;
        h.w().battle.application_page = k.applied_from;
        // This gives 39 of 60 health, one point under the limit of 40 that the single fight below
        // starts with.
        h.user().hp = (60 / 3) * 2 - 1;
        const Command c = h.start({"1", "1", "3", "3", ""});
        EXPECT_EQ(box_texts(h.platform),
                  std::vector<std::string>{"      У вас мало жизней, восстановитесь !!!      "});
        EXPECT_EQ(c.redirect, k.back) << k.applied_from << " in " << city_name(k.city);
        EXPECT_FALSE(h.w().battle.running);
        // No battle, no commentator.
        EXPECT_FALSE(timer_on(h.w(), TimerId::koment));
        EXPECT_FALSE(timer_on(h.w(), TimerId::battleTimer));
        EXPECT_EQ(h.w().battle.next_slot, 2);
        EXPECT_EQ(h.user().team, 0);
    }
}

// The log of the last battle stays as it ended while the game is idle after a refusal: the end
// view of a later battle must not show jokes made between battles.
TEST(StartBattle, AfterARefusalTheCommentatorSaysNothingIntoTheLastLog) {
    Hall h;
    h.user().hp = 1;
    h.start({"1", "1", "3", "3", ""});
    // The clock advances in one-second steps for a minute, so a commentator timer left running
    // would have many chances to write into the log.
    for (int64_t ms = 1000; ms <= 60000; ms += 1000) fire_due_timers(h.w(), ms);
    EXPECT_EQ(h.w().battle.log, "old");
}

TEST(StartBattle, ASingleFightGeneratesOneOpponentAndBeginsTheBattle) {
    Hall h;
    h.user().hp = 40;  // exactly two thirds of 60 is enough
    const Command c = h.start({"1", "1", "3", "3", ""});
    EXPECT_TRUE(h.platform.boxes.empty());
    EXPECT_EQ(c.redirect, "about:fiz");
    const World& w = h.w();
    EXPECT_TRUE(w.battle.running);
    EXPECT_TRUE(w.battle.armed);
    EXPECT_EQ(w.battle.sides.roster_size, (std::array<uint16_t, 2>{1, 1}));
    EXPECT_EQ(w.battle.sides.alive_count, (std::array<uint16_t, 2>{1, 1}));
    EXPECT_EQ(w.battle.sides.roster[0][0], kUserSlot);
    EXPECT_EQ(w.battle.sides.roster[1][0], 2);
    EXPECT_EQ(w.battle.sides.alive[1][0], 2);
    EXPECT_EQ(w.players[2].level, 3);  // code 3: the user's own level
    EXPECT_EQ(w.players[2].team, 2);
    EXPECT_EQ(w.user().team, 1);
    EXPECT_EQ(w.battle.next_slot, 3);
    EXPECT_EQ(w.battle.target_pos, -1);
    EXPECT_EQ(w.battle.log, "");
    EXPECT_FALSE(timer_on(w, TimerId::healthRegenTimer));
    EXPECT_TRUE(timer_on(w, TimerId::battleTimer));
    EXPECT_TRUE(timer_on(w, TimerId::koment));
}

TEST(StartBattle, GroupSidesFillConsecutiveSlotsWithLevelsFromTheirRanges) {
    Hall h;
    // Allies code 6 at level 3 (2 to 4), enemies code 1 (0 to 3); each fighter draws its level
    // first, then its nickname (no kit of these levels exists).
    h.w().rng.script = {0, 10, 2, 11, 3, 12, 0, 13, 1, 14};
    h.start({"3", "3", "6", "1", ""});
    const World& w = h.w();
    // Three allies need only two generated fighters, since the user is one of them; with three
    // enemies the next free slot is 7.
    EXPECT_EQ(w.battle.next_slot, 2 + 2 + 3);
    const std::array<int, 5> levels = {2, 4, 3, 0, 1};
    for (uint16_t s = 2; s <= 6; ++s) {
        EXPECT_EQ(w.players[s].level, levels[s - 2u]) << s;
        EXPECT_EQ(w.players[s].team, s <= 3 ? 1 : 2) << s;
        EXPECT_EQ(w.players[s].hp, w.players[s].props[prop::health]);
    }
    const std::array<uint16_t, 3> one = {1, 2, 3}, two = {4, 5, 6};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.battle.sides.roster[0][i], one[i]);
        EXPECT_EQ(w.battle.sides.roster[1][i], two[i]);
        EXPECT_EQ(w.battle.sides.alive[0][i], one[i]);
        EXPECT_EQ(w.battle.sides.alive[1][i], two[i]);
    }
}

TEST(StartBattle, AFistFightTakesEverythingOff) {
    Hall h;
    h.user().equip.fill(1);
    h.user().magic_slots.fill(1);
    h.start({"1", "1", "3", "3", "true"});
    for (uint16_t e : h.user().equip) EXPECT_EQ(e, 0);
    for (uint16_t m : h.user().magic_slots) EXPECT_EQ(m, 0);
    EXPECT_FALSE(h.w().battle.armed);
    EXPECT_TRUE(h.w().battle.running);
}

// The slots from 2 to 205 hold 204 generated fighters. With 300 against 300 the first side is cut
// to 204, the user and 203 others, which leaves exactly one slot for an enemy. Sizes that are no
// number, zero or negative become 1. A level of -1 in a row means that the opponent's level is
// random and is not compared.
TEST(StartBattle, BadSizesAndCodesAreCutToWhatFits) {
    struct Case {
        std::vector<std::string> args;
        int side1, side2, level;
    };
    const Case cases[] = {
        {{"abc", "-4", "x", "77", ""}, 1, 1, -1},  // level drawn from 0 to 21
        {{"0", "2", "3", "3", ""}, 1, 2, 3},       {{"1", "999", "3", "3", ""}, 1, 204, 3},
        {{"300", "300", "3", "3", ""}, 204, 1, 3}, {{"1", "1"}, 1, 1, -1},
    };
    for (const Case& c : cases) {
        Hall h;
        h.start(c.args);
        const World& w = h.w();
        EXPECT_EQ(w.battle.sides.roster_size[0], c.side1);
        EXPECT_EQ(w.battle.sides.roster_size[1], c.side2);
        EXPECT_EQ(w.battle.sides.alive_count[1], c.side2);
        EXPECT_EQ(w.battle.next_slot, 2 + (c.side1 - 1) + c.side2);
        EXPECT_LE(w.battle.next_slot, 206);
        if (c.level >= 0) {
            EXPECT_EQ(w.players[w.battle.sides.roster[1][0]].level, c.level);
        }
        EXPECT_TRUE(h.platform.boxes.empty());
    }
}

TEST(StartBattle, ABattleInProgressIsNeverReplaced) {
    Hall h;
    h.start({"1", "2", "3", "3", ""});
    const uint16_t first_foe = h.w().battle.sides.roster[1][0];
    h.w().battle.log = "log";
    // Sizes, fist flag and log all differ from the running battle, so a restart, even a partial
    // one, would show in the checks below.
    const Command c = h.start({"5", "5", "3", "3", "true"});
    EXPECT_EQ(c.redirect, "about:fiz");
    EXPECT_EQ(h.w().battle.next_slot, 4);
    EXPECT_EQ(h.w().battle.sides.roster_size[0], 1);
    EXPECT_EQ(h.w().battle.sides.roster[1][0], first_foe);
    EXPECT_EQ(h.w().battle.log, "log");
    EXPECT_TRUE(h.w().battle.armed);
}

TEST(StartBattle, TheMainRouterKnowsTheBattleCommands) {
    Hall h;
    for (std::string_view name : {"startBattle", "nextEnemy", "useMagic", "usepos"})
        EXPECT_TRUE(main_commands().has(name)) << name;
}

TEST(NextEnemy, TheTargetMovesOnAndOutsideABattleTheLocationShows) {
    Arena a;
    for (uint16_t s = 3; s <= 4; ++s) a.fighter(s, 2, "Боец");
    a.sides({kUserSlot}, {Arena::kFoe, 3, 4});
    Command c;
    // Three opponents live at positions 0 to 2, so the last step to 3 is already one past the end
    // and is still stored as it is.
    for (int expected : {1, 2, 3}) {
        next_enemy(a.w(), c);
        EXPECT_EQ(a.w().battle.target_pos, expected);
        EXPECT_EQ(c.redirect, "about:fiz");
    }
    // Past the living opponents: the battle page takes it back to 0, nextEnemy too.
    a.w().battle.target_pos = 7;
    next_enemy(a.w(), c);
    EXPECT_EQ(a.w().battle.target_pos, 0);
    EXPECT_EQ(current_target(a.w()), Arena::kFoe);

    // With the battle over the command must leave the position at 0 and only redirect.
    a.w().battle.running = false;
    a.user().team = 0;
    next_enemy(a.w(), c);
    EXPECT_EQ(a.w().battle.target_pos, 0);
    EXPECT_EQ(c.redirect, "about:glavn");
}

}  // namespace
}  // namespace rg
