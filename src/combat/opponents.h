// Computer-controlled fighters: the outfit kits they are dressed from, generating a character
// of a level, and the zones such a fighter strikes and covers in one exchange.
#pragma once

#include <string>
#include <string_view>

#include "world/player.h"

namespace rg {

struct World;

// Builds w.kits from the kit rows; items are copies of catalogue entries found by shortname.
// A shortname the catalogue lacks is reported by the lookup and its position stays empty.
void build_kits(World& w);

// A complete character of `level` dressed from kit `kit` (0: a kit of that level, drawn; kit 1
// when the level has none) and named `name` (empty: a drawn nickname). Items are worn only
// when w.battle.armed is set. Advances w.battle.next_slot: the caller stores the result in the slot
// next_slot named before.
player generate_character(World& w, int level, int kit, std::string_view name);

// Generates a character and stores it in the slot w.battle.next_slot names; returns that slot, or
// -1 (nothing generated) when next_slot names no fighter slot (2 to 205).
int generate_into_next_slot(World& w, int level, int kit, std::string_view name);

// The zones a computer-controlled fighter strikes (b_attacks digits 1 to 5, drawn one by one)
// and covers (b_blocks consecutive zones from a drawn first one, 5 wrapping to 1). The attack
// digits are drawn first.
struct ZoneChoice {
    std::string attack;
    std::string block;
};
ZoneChoice choose_zones(World& w, const player& c);

}  // namespace rg
