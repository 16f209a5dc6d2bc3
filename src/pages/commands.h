// The command tables of the three routers, assembled from the subsystems' own lists.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// Main pane.
std::span<const CommandEntry> location_commands();
std::span<const CommandEntry> storage_commands();
std::span<const CommandEntry> character_commands();
std::span<const CommandEntry> town_commands();
std::span<const FamilyEntry> town_families();

// Chat pane and bottom strip.
std::span<const CommandEntry> chat_pane_commands();
std::span<const CommandEntry> strip_pane_commands();

}  // namespace rg
