// The experience table ("UP" steps) and moving a character along it.
#pragma once

#include "world/player.h"

namespace rg {

struct World;

// Fills w.exp_table with the 250 rows built into the game (21 of them level-ups).
void fill_experience_table(World& w);

// Passes every row from c.up on whose threshold c.exp has reached, paying each row's money
// and stat points; a level row also gives a level, one vinos, a skill and a special point.
void apply_experience(World& w, player& c);

}  // namespace rg
