/*
 * Keeps the World's timers against a clock the caller hands in. start_timers loads the table's
 * rows into w.timers, run_due_timers then fires those that are due, and next_timer_due reports the
 * earliest coming tick. All state lives in the World, so a handler can switch timers or re-enter
 * run_due_timers.
 */
#include "world/timer.h"

#include "world/world.h"

namespace rg {
namespace {

TimerState& state(World& w, TimerId id) {
    return w.timers[static_cast<size_t>(id)];
}

}  // namespace

void set_timer(World& w, TimerId id, bool on) {
    TimerState& t = state(w, id);
    if (on && !t.enabled) t.next_due_ms = w.now_ms + t.interval_ms;
    t.enabled = on;
}

bool timer_on(const World& w, TimerId id) {
    return w.timers[static_cast<size_t>(id)].enabled;
}

void set_timer_interval(World& w, TimerId id, int32_t interval_ms) {
    TimerState& t = state(w, id);
    t.interval_ms = interval_ms;
    t.next_due_ms = w.now_ms + interval_ms;
}

void start_timers(World& w, int64_t now_ms, std::span<const TimerSpec> table) {
    w.now_ms = now_ms;
    for (const auto& row : table) {
        TimerState& t = state(w, row.id);
        t.interval_ms = row.interval_ms;
        t.enabled = row.on_at_start;
        t.next_due_ms = now_ms + row.interval_ms;
        t.running = false;
    }
}

int run_due_timers(World& w, int64_t now_ms, std::span<const TimerSpec> table) {
    if (now_ms > w.now_ms) w.now_ms = now_ms;
    int fired = 0;
    for (const auto& row : table) {
        TimerState& t = state(w, row.id);
        if (!t.enabled || t.running || w.now_ms < t.next_due_ms) continue;
        // Rescheduled from the current clock before the handler runs, so missed ticks collapse
        // into one: due at 1000 with interval 1000, a call at 3500 fires once and sets 4500. An
        // interval the handler sets itself survives.
        t.next_due_ms = w.now_ms + t.interval_ms;
        ++fired;
        if (!row.handler) continue;
        t.running = true;
        try {
            row.handler(w);
        } catch (...) {
            // Left set, the flag would keep this timer from firing again.
            state(w, row.id).running = false;
            throw;
        }
        state(w, row.id).running = false;
    }
    return fired;
}

int64_t next_timer_due(const World& w) {
    int64_t best = -1;
    for (const auto& t : w.timers)
        if (t.enabled && !t.running && (best < 0 || t.next_due_ms < best)) best = t.next_due_ms;
    return best;
}

}  // namespace rg
