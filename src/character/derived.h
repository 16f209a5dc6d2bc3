// Derived statistics: a character's `props` rebuilt from stats, worn items and effects.
#pragma once

namespace rg {

struct World;
struct player;

// Rebuilds c's props; may remove worn-out items, take off items whose requirements are no
// longer met, cap hp and mana, and rename the user's character at level 21.
void recompute(World& w, player& c);

}  // namespace rg
