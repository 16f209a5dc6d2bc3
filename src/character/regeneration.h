// Health regeneration of the user's character: the rate is chosen by where the character is
// (streets and squares at the normal rate, the three inn and hotel rooms faster), and one
// timer of each rate adds its share of the maximum health every second.
#pragma once

#include <vector>

namespace rg {

struct World;

enum class Regen {
    unchanged,    // the page keeps whatever rate ran before
    normal,       // `healthRegenTimer`: a hundredth of the maximum per second
    small_room,   // `regenhpmal`: an eightieth
    medium_room,  // `regenhpsredn`: a sixtieth
    big_room,     // `regenhpbolsch`: a fortieth
};

// Switches the regeneration timers for a page of the given kind. Entering a room starts its
// timer and stops the normal one; returning to the normal rate stops every room timer. While
// the user fights no health comes back: a page of any kind then leaves every timer off.
void set_regen(World& w, Regen mode);

// Stops all four regeneration timers: a battle begins.
void stop_regen(World& w);

// Adds the maximum health divided by `divisor` to the user's health, up to the maximum; nothing
// while the user fights (is on a side of a battle), whichever timer ticks.
void regen_tick(World& w, double divisor);

// The divisors of the regeneration timers that run now, in the order they tick (the order of
// the timer table): what the page script of the health bar repeats every second.
std::vector<double> running_regen_divisors(const World& w);

// The handlers of the four regeneration timers.
void regen_normal_tick(World& w);
void regen_small_room_tick(World& w);
void regen_medium_room_tick(World& w);
void regen_big_room_tick(World& w);

}  // namespace rg
