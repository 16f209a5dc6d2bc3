// The window timers of the main window as plain engine state, and the mechanism that runs
// them. Which handler a timer runs is bound above (app/timers.cpp): this layer only knows a
// table of function pointers, so any subsystem may switch a timer without reaching up.
#pragma once

#include <cstdint>
#include <span>

namespace rg {

struct World;

enum class TimerId {
    battleTimer,
    healthRegenTimer,
    clocks,
    regenhpbolsch,
    regenhpsredn,
    regenhpmal,
    savegame,
    koment,
    bottimer,
};
inline constexpr int kTimerCount = 9;

// One window timer as the engine keeps it.
struct TimerState {
    bool enabled = false;        // switched on: it fires every interval
    int32_t interval_ms = 1000;  // milliseconds between two ticks (1000 to 1800000 in the game)
    int64_t next_due_ms = 0;     // the host's clock (ms) at which it fires next, while enabled
    bool running = false;        // its handler is on the stack (a box inside it runs a nested loop)
};

using TickHandler = void (*)(World&);

// One row of the timer table: the interval, whether the timer runs from start-up, and what it
// runs (null while its subsystem has nothing to do on a tick).
struct TimerSpec {
    TimerId id;           // the timer the row describes
    int32_t interval_ms;  // its interval at start-up, in milliseconds
    bool on_at_start;     // it runs from start-up, before any rule switches it on
    TickHandler handler;  // what a tick runs; null while its subsystem has nothing to do
};

// Switching a timer on that was off starts its interval anew; switching it on again while it
// runs changes nothing.
void set_timer(World& w, TimerId id, bool on);
bool timer_on(const World& w, TimerId id);
// A new interval for a timer; its next tick is one interval from now when it runs.
void set_timer_interval(World& w, TimerId id, int32_t interval_ms);

// The states of the table's timers right after start-up.
void start_timers(World& w, int64_t now_ms, std::span<const TimerSpec> table);
// Runs every due timer of the table once, in table order; returns how many ran. A timer's
// handler never runs again while it is still on the stack, as window timers behave.
int run_due_timers(World& w, int64_t now_ms, std::span<const TimerSpec> table);
// The earliest due time of an enabled timer that is not running, or -1.
int64_t next_timer_due(const World& w);

}  // namespace rg
