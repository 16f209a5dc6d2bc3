/*
 * Binds each window timer to its interval, start-up flag and handler in one constant table, and
 * hands that table to start_timers at start-up and to run_due_timers afterwards. Both therefore
 * work from the same rows, and the order of the rows is the order in which due handlers run.
 */
#include "app/timers.h"

#include <array>

#include "app/clock.h"
#include "character/regeneration.h"
#include "chat/chatter.h"
#include "combat/battle_timer.h"
#include "storage/saving.h"

namespace rg {
namespace {

// In the order of the main window's timer table.
constexpr std::array<TimerSpec, kTimerCount> kTimers = {{
    {TimerId::battleTimer, 1000, false, battle_timer_tick},
    {TimerId::healthRegenTimer, 1000, true, regen_normal_tick},
    {TimerId::clocks, 1000, true, clocks_tick},
    {TimerId::regenhpbolsch, 1000, false, regen_big_room_tick},
    {TimerId::regenhpsredn, 1000, false, regen_medium_room_tick},
    {TimerId::regenhpmal, 1000, false, regen_small_room_tick},
    {TimerId::savegame, 1800000, true, savegame_tick},
    {TimerId::koment, 9000, false, koment_tick},
    {TimerId::bottimer, 7000, true, chatter_tick},
}};
static_assert(kTimers.size() == kTimerCount);

}  // namespace

// The span points at static constant storage, so it stays valid for the whole run.
std::span<const TimerSpec> timer_table() {
    return kTimers;
}

void init_timers(World& w, int64_t now_ms) {
    start_timers(w, now_ms, kTimers);
}

int fire_due_timers(World& w, int64_t now_ms) {
    return run_due_timers(w, now_ms, kTimers);
}

}  // namespace rg
