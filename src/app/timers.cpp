#include "app/timers.h"

#include <array>

#include "app/shell.h"
#include "app/world.h"
#include "base/text.h"
#include "chat/chatter.h"
#include "combat/battle_timer.h"
#include "items/keys.h"

namespace rg {
namespace {

using TickHandler = void (*)(World&);

void health_regen(World& w) {
    regen_tick(w, 100);
}
void regen_big(World& w) {
    regen_tick(w, 40);
}
void regen_medium(World& w) {
    regen_tick(w, 60);
}
void regen_small(World& w) {
    regen_tick(w, 80);
}

struct TimerSpec {
    TimerId id;
    int32_t interval_ms;
    bool on_at_start;
    TickHandler handler;  // null while its subsystem has none
};

// In the order of the main window's timer table.
constexpr std::array<TimerSpec, kTimerCount> kTimers = {{
    {TimerId::battleTimer, 1000, false, battle_timer_tick},
    {TimerId::healthRegenTimer, 1000, true, health_regen},
    {TimerId::clocks, 1000, true, clocks_tick},
    {TimerId::regenhpbolsch, 1000, false, regen_big},
    {TimerId::regenhpsredn, 1000, false, regen_medium},
    {TimerId::regenhpmal, 1000, false, regen_small},
    {TimerId::savegame, 1800000, true, savegame_tick},
    {TimerId::koment, 9000, false, koment_tick},
    {TimerId::bottimer, 7000, true, chatter_tick},
}};
static_assert(kTimers.size() == kTimerCount);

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

void init_timers(World& w, int64_t now_ms) {
    w.now_ms = now_ms;
    for (const auto& row : kTimers) {
        TimerState& t = state(w, row.id);
        t.interval_ms = row.interval_ms;
        t.enabled = row.on_at_start;
        t.next_due_ms = now_ms + row.interval_ms;
        t.running = false;
    }
}

int fire_due_timers(World& w, int64_t now_ms) {
    if (now_ms > w.now_ms) w.now_ms = now_ms;
    int fired = 0;
    for (const auto& row : kTimers) {
        TimerState& t = state(w, row.id);
        if (!t.enabled || t.running || w.now_ms < t.next_due_ms) continue;
        t.next_due_ms = w.now_ms + t.interval_ms;
        ++fired;
        if (!row.handler) continue;
        t.running = true;
        try {
            row.handler(w);
        } catch (...) {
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

void clocks_tick(World& w) {
    if (timer_on(w, TimerId::healthRegenTimer) || timer_on(w, TimerId::regenhpbolsch) ||
        timer_on(w, TimerId::regenhpsredn) || timer_on(w, TimerId::regenhpmal)) {
        if (!w.file_entries_visible) {
            w.file_entries_visible = true;
            w.platform.set_file_entries_visible(true);
        }
    }
    if (w.play_time % 30 == 0) {
        w.sell_refresh = true;
        w.buy_refresh = true;
    }
    w.platform.set_caption("Минут: " + itos(w.play_time / 60) +
                           ", секунд: " + itos(w.play_time % 60));
    ++w.play_time;
}

void regen_tick(World& w, double divisor) {
    player& u = w.user();
    double h = u.props[prop::health];
    if (h > u.hp) {
        u.hp += h / divisor;
        if (u.hp > h) u.hp = h;
    }
}

}  // namespace rg
