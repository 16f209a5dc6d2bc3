// The character information sheet ("info/<name>.html"): the user's, or in a battle the
// target's, written as a page of its own and opened beside the game.
#pragma once

#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// `info`: writes the character information sheet "info/<name>.html" and opens it.
void character_sheet(World& w, Command& c);

// The complete HTML head of the character information sheet.
extern const std::string_view kPageHeader;

}  // namespace rg
