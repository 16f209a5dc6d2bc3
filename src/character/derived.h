// Derived statistics: a character's `props` rebuilt from stats, worn items and effects.
#pragma once

namespace rg {

struct World;
struct player;
struct item;

// Rebuilds c's props; may remove worn-out items, take off items whose requirements are no
// longer met, cap hp and mana, and rename the user's character at level 21.
void recompute(World& w, player& c);

// True when c meets the item's level requirement and every stat requirement with its totals,
// the test that keeps an item worn or a scroll in its spell slot.
bool meets_item_requirements(const player& c, const item& it);

}  // namespace rg
