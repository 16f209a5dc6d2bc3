// The blacksmith: repairing worn items, recharging used-up spell items and engraving weapons.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The engraving as stored from the text the player typed: "%20" becomes a space, placeholders
// written in it are filled in, and it is kept as text that cannot become markup of a page
// (HTML characters escaped) or split a save-file field ("|" replaced).
std::string engraving_text(World& w, std::string_view typed);

// `kuz`, `rem`, `kuzcap`, `repair`, `repaircap`, `repairMagic`, `grav`, `vigr`.
std::span<const CommandEntry> smith_commands();

}  // namespace rg
