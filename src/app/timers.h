// Switching the timers and running the ones that are due. A timer's handler never runs again
// while it is still on the stack (a box inside it keeps the loop running), as window timers do.
#pragma once

#include <cstdint>

#include "app/timer.h"

namespace rg {

struct World;

// Switching a timer on that was off starts its interval anew; switching it on again while it
// runs changes nothing.
void set_timer(World& w, TimerId id, bool on);
bool timer_on(const World& w, TimerId id);

// The timer states right after start-up.
void init_timers(World& w, int64_t now_ms);
// Runs every due timer once, in table order; returns how many ran.
int fire_due_timers(World& w, int64_t now_ms);
// The earliest due time of an enabled timer that is not running, or -1.
int64_t next_timer_due(const World& w);

// Tick handlers.
void clocks_tick(World& w);
void regen_tick(World& w, double divisor);

}  // namespace rg
