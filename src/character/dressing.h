// Dressing: which worn slot an owned item goes to, and placing scrolls into spell slots.
#pragma once

#include <cstddef>

namespace rg {

struct World;
struct player;

// Wears owned item a: a second weapon goes to the left hand beside a one-handed weapon, a
// two-handed weapon empties the left hand, a ring takes the first free ring slot (else slot
// 8), anything else its own slot; then recompute. An item already worn, a bad index and an
// item with no worn slot (codes 15 and up) change nothing.
void dress(World& w, player& c, size_t a);

// Puts owned scroll a into the first empty spell slot 0 to 10, else into slot 11. A scroll
// already in a spell slot and a bad index change nothing.
void place_scroll(player& c, size_t a);

}  // namespace rg
