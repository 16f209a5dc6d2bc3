// The character information sheet ("info/<name>.html"): the user's, or in a battle the
// target's, written as a page of its own and opened beside the game.
#pragma once

#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The battle history section of the user's own sheet; the layer that keeps the history builds
// it.
using SheetHistory = std::string (*)(const World& w);

// `info`: writes the character information sheet "info/<name>.html" and opens it. With
// `own_history` the user's own sheet carries the section it builds, and the sheet's "Мои бои"
// shows it in the sheet's own tab; without, the sheet has no "Мои бои".
void character_sheet(World& w, Command& c, SheetHistory own_history = nullptr);

// The complete HTML head of the character information sheet.
extern const std::string_view kPageHeader;

}  // namespace rg
