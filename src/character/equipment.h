// The equipment block: the picture of a character's worn items and spell slots that pages
// include through "#equip=" + N + "#", and the commands that put items on and take them off.
#pragma once

#include <string>

#include "pages/command.h"

namespace rg {

struct World;

enum class BlockMode { plain = 0, inventory = 1, battle = 2 };

// Replaces every "#equip=N#" of the page by the block of character N (layout "equip.txt").
// Only the user's own block (N = 1) carries take-off links or battle buttons; a malformed or
// out-of-range N is left in place.
void equipment_block(World& w, std::string& page, BlockMode mode);
// The user's figure as the pages with the character show it: the equipment block in the given
// mode, then the portrait in place of the page's first "#obraz#".
void fill_figure(World& w, std::string& page, BlockMode mode);

// `putOn`: puts the owned item on (a scroll goes into a spell slot) when it meets its
// requirements, then shows the inventory.
void put_on_item(World& w, Command& c);
// `layOff` / `layOffScr`: empties the worn slot / spell slot the argument names.
void take_off_item(World& w, Command& c);
void take_off_scroll(World& w, Command& c);
// `sniat`: empties every worn slot and spell slot.
void take_off_everything(World& w, Command& c);

// Portrait snippet N (0..12) shown on the pages with the character's figure; empty for any
// other number.
std::string portrait_snippet(int obraz);

}  // namespace rg
