// Battle magic: the spells of scrolls in the spell slots (`useMagic`) and of worn items with a
// battle spell (`usepos`): the success roll on intellect, the clone, the heal, the five area
// spells and the sharpening scrolls, each writing one block of the battle log.
#pragma once

#include <cstddef>

#include "pages/command.h"

namespace rg {

struct World;

// The success rate of a spell in percent: chance × intellect / required intellect, or the plain
// chance when the item requires no intellect.
double spell_success_rate(int chance, int required_intellect, int intellect);

// Router commands `useMagic` and `usepos` (attack string; block string; inventory index). Each
// accepts only what the equipment block offers: `useMagic` a scroll in a spell slot, `usepos` a
// worn item with a battle spell, either with a charge left and its level and stat requirements
// met. Anything else (a bad zone string, an item in the backpack, any moment outside a live
// battle) changes nothing and shows the battle page again (or the location when no battle is
// in progress).
void use_magic(World& w, Command& c);
void use_pos(World& w, Command& c);

}  // namespace rg
