/*
 * Switches four world timers and adds health on their ticks. set_regen picks the timers by the
 * kind of page, each timer's handler calls regen_tick with its own divisor, and
 * running_regen_divisors reads back which timers are on, so the health bar's script can repeat the
 * same sums. The timers' on/off state is the only record kept here of the current rate.
 */
#include "character/regeneration.h"

#include <array>
#include <utility>

#include "items/keys.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {

namespace {

// On a side of a battle, from its start until its end.
bool fighting(const World& w) {
    return w.user().team != 0;
}

}  // namespace

void stop_regen(World& w) {
    set_timer(w, TimerId::healthRegenTimer, false);
    set_timer(w, TimerId::regenhpbolsch, false);
    set_timer(w, TimerId::regenhpsredn, false);
    set_timer(w, TimerId::regenhpmal, false);
}

void set_regen(World& w, Regen mode) {
    // Regen::unchanged skips this test and touches no timer even in a fight; regen_tick then
    // refuses to heal by its own check.
    if (mode != Regen::unchanged && fighting(w)) return stop_regen(w);
    switch (mode) {
        case Regen::unchanged:
            return;
        case Regen::normal:
            set_timer(w, TimerId::healthRegenTimer, true);
            set_timer(w, TimerId::regenhpbolsch, false);
            set_timer(w, TimerId::regenhpsredn, false);
            set_timer(w, TimerId::regenhpmal, false);
            return;
        case Regen::small_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpmal, true);
            return;
        case Regen::medium_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpsredn, true);
            return;
        case Regen::big_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpbolsch, true);
            return;
    }
}

void regen_tick(World& w, double divisor) {
    if (fighting(w)) return;
    player& u = w.user();
    // With a maximum of 120 and divisor 100 a tick adds 1.2, so 119.5 would become 120.7 and is
    // cut to 120. Health already above the maximum is left alone.
    double h = u.props[prop::health];
    if (h > u.hp) {
        u.hp += h / divisor;
        if (u.hp > h) u.hp = h;
    }
}

namespace {

// The handlers and the table below share these constants, so the rate a page is told matches the
// one applied.
constexpr double kNormal = 100, kSmallRoom = 80, kMediumRoom = 60, kBigRoom = 40;

// The regeneration timers in the order of the timer table, with their divisors.
constexpr std::array<std::pair<TimerId, double>, 4> kRegenTimers = {{
    {TimerId::healthRegenTimer, kNormal},
    {TimerId::regenhpbolsch, kBigRoom},
    {TimerId::regenhpsredn, kMediumRoom},
    {TimerId::regenhpmal, kSmallRoom},
}};

}  // namespace

std::vector<double> running_regen_divisors(const World& w) {
    std::vector<double> out;
    for (const auto& [id, divisor] : kRegenTimers)
        if (timer_on(w, id)) out.push_back(divisor);
    return out;
}

void regen_normal_tick(World& w) {
    regen_tick(w, kNormal);
}
void regen_small_room_tick(World& w) {
    regen_tick(w, kSmallRoom);
}
void regen_medium_room_tick(World& w) {
    regen_tick(w, kMediumRoom);
}
void regen_big_room_tick(World& w) {
    regen_tick(w, kBigRoom);
}

}  // namespace rg
