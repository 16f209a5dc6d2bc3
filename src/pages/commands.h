// The command tables of the three routers, assembled from the subsystems' own lists.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// Main pane.
std::span<const CommandEntry> location_commands();

}  // namespace rg
