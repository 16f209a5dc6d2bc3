// The equipment block: the picture of a character's worn items and spell slots that pages
// include through "#equip=" + N + "#".
#pragma once

#include <string>

namespace rg {

struct World;

enum class BlockMode { plain = 0, inventory = 1, battle = 2 };

// Replaces every "#equip=N#" of the page by the block of character N.
void equipment_block(World& w, std::string& page, BlockMode mode);

}  // namespace rg
