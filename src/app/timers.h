// The one timer table of the game: every window timer with its interval, whether it runs from
// start-up, and the handler it runs. The mechanism is app/timer.h.
#pragma once

#include <cstdint>
#include <span>

#include "world/timer.h"

namespace rg {

struct World;

std::span<const TimerSpec> timer_table();

// The timer states right after start-up.
void init_timers(World& w, int64_t now_ms);
// Runs every due timer once, in table order; returns how many ran.
int fire_due_timers(World& w, int64_t now_ms);

}  // namespace rg
