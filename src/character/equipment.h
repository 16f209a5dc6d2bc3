// The equipment block: the picture of a character's worn items and spell slots that pages
// include through "#equip=" + N + "#", and the commands that put items on and take them off.
#pragma once

#include <span>
#include <string>

#include "pages/command.h"

namespace rg {

struct World;

enum class BlockMode { plain = 0, inventory = 1, battle = 2 };

// Replaces every "#equip=N#" of the page by the block of character N (layout "equip.txt").
// Only the user's own block (N = 1) carries take-off links or battle buttons; a malformed or
// out-of-range N is left in place.
void equipment_block(World& w, std::string& page, BlockMode mode);

// Router commands `putOn`, `layOff`, `layOffScr`, `sniat`.
std::span<const CommandEntry> equipment_commands();

}  // namespace rg
