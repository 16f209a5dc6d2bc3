/*
 * Checks the battle timer, which lets computer fighters trade blows without the user, and the
 * commentator, which adds remarks to the log. The small battles script their random numbers, so
 * the number and order of a tick's draws matter; the paired group battles use a fixed seed. A tick
 * draws the gap to the next one and, when computer fighters face each other, adds an exchange to
 * the log; once a side is empty, the timers stop. The dosmotret command must end in the same state
 * as the timer, so two equally seeded worlds are played both ways and compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "arena.h"
#include "combat/battle_timer.h"
#include "combat/commentator.h"
#include "combat/setup.h"
#include "run_command.h"

namespace rg {
namespace {

// Sets the timers by hand as they stand during a battle: regeneration off, battle timer and
// commentator on. A test can then tell from the switches what a tick did.
struct Timed : Arena {
    Timed() {
        set_timer(w(), TimerId::healthRegenTimer, false);
        set_timer(w(), TimerId::battleTimer, true);
        set_timer(w(), TimerId::koment, true);
    }
};

TEST(BattleTimer, OneAgainstOneStopsBothTimersOnTheFirstTick) {
    Timed t;
    // One number is scripted because the tick draws its next interval even when it stops the
    // timer. With just the user and one opponent there is no pair of computer fighters, so no blow
    // is struck.
    t.script({500});
    fire_due_timers(t.w(), 1000);
    EXPECT_FALSE(timer_on(t.w(), TimerId::battleTimer));
    EXPECT_FALSE(timer_on(t.w(), TimerId::koment));
    EXPECT_EQ(t.w().battle.log, "");
    EXPECT_EQ(t.user().strikes + t.at(Arena::kFoe).strikes, 0);
    // The next tick would come 1000 + 500 ms later.
    EXPECT_EQ(t.w().timers[static_cast<size_t>(TimerId::battleTimer)].interval_ms, 1500);
}

TEST(BattleTimer, TicksComeOneToFourSecondsApart) {
    auto due = [](Timed& t) {
        return t.w().timers[static_cast<size_t>(TimerId::battleTimer)].next_due_ms;
    };
    // The two ends of the draw: 0 gives a gap of 1000 ms and 2999 one of 3999 ms, so from time
    // 7000 the next tick is due at 8000 or at 10999.
    for (auto [draw, gap] : {std::pair{0, 1000}, std::pair{2999, 3999}}) {
        Timed t;
        t.script({draw});
        t.w().now_ms = 7000;
        battle_timer_tick(t.w());
        EXPECT_EQ(due(t), 7000 + gap);
    }
}

TEST(BattleTimer, ComputerFightersFightEachOtherAndTheUserIsNeverDrawn) {
    Timed t;
    t.fighter(3, 1, "Союзник");
    t.sides({kUserSlot, 3}, {Arena::kFoe});
    t.at(Arena::kFoe).hp = 2;
    // Side 1: position 0 (the user) is drawn again, then position 1; its zones; side 2's
    // fighter and zones; the ally's blow kills Велес, whose blow still lands.
    // (The end of the battle clears the counters: health tells who struck.)
    t.script({0, 1, 0, 0, 0, 3, 2, 0, 0, 0, 99, 0, 0, 0, 0, 99, 0});
    const std::string text = timer_exchange(t.w());
    const std::string head = "<font class=sysdate>2:5</font> <b><font color=#000000>";
    // The timer's death line closes its tags in a different order from that of a user's turn and
    // has no full stop, so the two forms cannot share one text. The zeros for damage and
    // experience are the user's, who struck no blow.
    EXPECT_TRUE(
        text.starts_with("Победила команда <font class=B1>1</font>.<br>\n\r"
                         "Нанесено урона: <b>0</b>. Получено опыта: <b>0</b>.<br>\n\r" +
                         head + "Велес</font></b> мертв<br>\n\r"))
        << text;
    EXPECT_TRUE(text.ends_with("<script>dv ()</script>"));
    EXPECT_EQ(t.user().hp, 60);
    EXPECT_EQ(t.at(3).hp, 58);
    EXPECT_EQ(t.w().battle.sides.alive_count[1], 0);
    EXPECT_FALSE(timer_on(t.w(), TimerId::battleTimer));
}

TEST(BattleTimer, AGroupBattleWithAFallenUserIsFoughtToItsEndByTheTimerAlone) {
    Arena a;
    // Undoes the battle that the arena comes with, so that start_battle meets a user on no side
    // and can fill the slots from 2 on.
    a.w().battle.running = false;
    a.user().team = 0;
    a.w().battle.next_slot = 2;
    Command c;
    c.args = {"6", "6", "3", "3", ""};
    start_battle(a.w(), c);
    a.user().hp = 0;
    int ticks = 0;
    while (timer_on(a.w(), TimerId::battleTimer) && ticks < 2000) {
        battle_timer_tick(a.w());
        ++ticks;
    }
    const BattleSides& b = a.w().battle.sides;
    EXPECT_TRUE(b.alive_count[0] == 0 || b.alive_count[1] == 0);
    EXPECT_GT(ticks, 5);
    EXPECT_TRUE(a.w().battle.log.find("Победила команда") != std::string::npos ||
                a.w().battle.log.starts_with("<b>Ничья.</b>"));
    // Computer fighters never strike the fallen user, who left its side at the first check.
    for (size_t i = 0; i < b.alive_count[0]; ++i) EXPECT_NE(b.alive[0][i], kUserSlot);
    // The end releases the fighters: everyone on either roster returns to team 0, the user's
    // result is counted once, and next_slot goes back to 2 so that the next battle reuses the
    // slots.
    for (size_t t = 0; t < 2; ++t)
        for (size_t i = 0; i < b.roster_size[t]; ++i) EXPECT_EQ(a.at(b.roster[t][i]).team, 0);
    EXPECT_EQ(a.user().losses + a.user().wins + a.user().draws, 1);
    EXPECT_EQ(a.w().battle.next_slot, 2);
    EXPECT_FALSE(timer_on(a.w(), TimerId::koment));
    EXPECT_TRUE(timer_on(a.w(), TimerId::healthRegenTimer));
}

// A group battle of six against six, the user fallen at once; the same seed in every world.
struct FallenInAGroup : Arena {
    FallenInAGroup() {
        w().battle.running = false;
        user().team = 0;
        w().battle.next_slot = 2;
        // Seeded before start_battle, so whatever is drawn while the sides are made is the same in
        // both worlds too.
        seed(w().rng, 2026);
        Command c;
        c.args = {"6", "6", "3", "3", ""};
        start_battle(w(), c);
        user().hp = 0;
    }
};

// "Досмотреть бой сразу" gives exactly what the battle timer gives when it runs the battle to its
// end: the same exchanges, draws, log and outcome; only no time passes.
TEST(WatchAtOnce, TheRestOfTheBattleIsWhatTheTimerWouldHaveMadeOfIt) {
    // With the other timers off, neither regeneration nor the commentator can change health, draw
    // numbers or add lines, so a difference between the worlds comes from the battle itself.
    FallenInAGroup timer;
    // Only the battle timer runs, through the timer machinery, tick after tick.
    for (TimerId id : {TimerId::healthRegenTimer, TimerId::clocks, TimerId::savegame,
                       TimerId::koment, TimerId::bottimer})
        set_timer(timer.w(), id, false);
    int ticks = 0;
    while (timer_on(timer.w(), TimerId::battleTimer) && ticks < kExchangesAtOnce) {
        // Moving the clock straight to the next due time makes each pass of the loop one tick.
        fire_due_timers(timer.w(), next_timer_due(timer.w()));
        ++ticks;
    }
    ASSERT_GT(ticks, 5);

    FallenInAGroup at_once;
    const Command c = run(at_once.w(), "dosmotret");
    EXPECT_EQ(c.redirect, "about:fiz");

    const World& a = timer.w();
    const World& b = at_once.w();
    EXPECT_EQ(b.battle.log, a.battle.log);
    EXPECT_EQ(b.battle.log_entries, a.battle.log_entries);
    // The timer draws an interval at each tick. Equal counts therefore show that dosmotret draws
    // the intervals as well, although it does not wait for them; leaving them out would shift the
    // numbers of the following exchanges.
    EXPECT_EQ(b.rng.draws, a.rng.draws);
    EXPECT_EQ(b.battle.sides.alive_count, a.battle.sides.alive_count);
    EXPECT_EQ(b.battle.sides.alive, a.battle.sides.alive);
    EXPECT_EQ(b.battle.result.damage, a.battle.result.damage);
    EXPECT_EQ(b.battle.result.experience, a.battle.result.experience);
    for (size_t slot = 1; slot < a.players.size(); ++slot) {
        EXPECT_EQ(b.players[slot].hp, a.players[slot].hp) << slot;
        EXPECT_EQ(b.players[slot].damage_dealt, a.players[slot].damage_dealt) << slot;
    }
    EXPECT_EQ(b.players[kUserSlot].exp, a.players[kUserSlot].exp);
    EXPECT_EQ(b.players[kUserSlot].wins + b.players[kUserSlot].losses + b.players[kUserSlot].draws,
              1);
    EXPECT_EQ(b.players[kUserSlot].losses, a.players[kUserSlot].losses);
    EXPECT_FALSE(timer_on(b, TimerId::battleTimer));
    EXPECT_FALSE(timer_on(b, TimerId::koment));
    EXPECT_TRUE(b.battle.sides.alive_count[0] == 0 || b.battle.sides.alive_count[1] == 0);
}

// The command needs a running battle, a user without health and a battle timer that is on. The
// cases take these away in turn, and a refusal must leave both the log and the random numbers
// untouched.
TEST(WatchAtOnce, OnlyTheOnlookerOfARunningBattleCanHurryIt) {
    struct Case {
        const char* what;
        std::function<void(FallenInAGroup&)> prepare;
        const char* redirect;
    };
    const Case cases[] = {
        {"the user still fights", [](FallenInAGroup& f) { f.user().hp = 1; }, "about:fiz"},
        {"the battle timer has stopped",
         [](FallenInAGroup& f) { set_timer(f.w(), TimerId::battleTimer, false); }, "about:fiz"},
        {"no battle",
         [](FallenInAGroup& f) {
             f.w().battle.running = false;
             f.w().battle.sides = BattleSides{};
         },
         "about:glavn"},
    };
    for (const Case& c : cases) {
        FallenInAGroup f;
        c.prepare(f);
        const std::string log = f.w().battle.log;
        const uint64_t draws = f.w().rng.draws;
        EXPECT_EQ(run(f.w(), "dosmotret").redirect, c.redirect) << c.what;
        EXPECT_EQ(f.w().battle.log, log) << c.what;
        EXPECT_EQ(f.w().rng.draws, draws) << c.what;
    }
}

TEST(BattleTimer, TheFileEntriesFollowTheRegenerationTimers) {
    Timed t;
    // Starting from visible gives the first tick a change to report: regeneration is off, so the
    // entries are hidden. Afterwards regenhpmal alone brings them back, with healthRegenTimer
    // still off.
    t.w().file_entries_visible = true;
    t.script({0});
    battle_timer_tick(t.w());
    EXPECT_EQ(t.platform.file_entries, std::vector<bool>{false});
    set_timer(t.w(), TimerId::regenhpmal, true);
    t.script({0});
    battle_timer_tick(t.w());
    EXPECT_EQ(t.platform.file_entries, (std::vector<bool>{false, true}));
}

TEST(Commentator, ADrawnLineJoinsTheLogWithoutStampOrSeparator) {
    Timed t;
    t.w().battle.log = "x";
    // The draw counts from 0, so 22 selects the 23rd line, whose trailing space is kept. The
    // remark goes on top of the log.
    t.script({22});
    koment_tick(t.w());
    EXPECT_EQ(t.w().battle.log, "<i>Комментатор: Блок тоже удар. </i><br>x");
}

TEST(Commentator, TheLinesHoldTheKnownExamplesAndTheCensoredOne) {
    // The examples are numbered from one, hence the subtraction. Inserting or removing a line
    // shifts those behind it and changes what a given draw selects.
    EXPECT_EQ(commentator_lines[2 - 1], "Ну, и рожи! Жуть!");
    EXPECT_EQ(commentator_lines[3 - 1], "А вот я вчера в зоопарке был...");
    EXPECT_EQ(commentator_lines[23 - 1], "Блок тоже удар. ");
    EXPECT_EQ(commentator_lines[52 - 1], "Дерутся как девчонки!");
    EXPECT_EQ(commentator_lines[56 - 1], "За такие бои надо в хаос отправлять!");
    int censored = 0, trailing = 0;
    for (std::string_view line : commentator_lines) {
        censored += line.find("<вырезано цензурой>") != std::string_view::npos;
        // A true comparison adds 1. The trailing spaces are part of the lines, so tidying them
        // away would fail here.
        trailing += line.ends_with(' ');
    }
    EXPECT_EQ(censored, 1);
    EXPECT_GE(trailing, 3);
}

}  // namespace
}  // namespace rg
