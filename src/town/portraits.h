// The portrait gallery: the pictures o0 to o11 to choose from, and the commands that set the
// character's portrait (`setobraz12` and its picture exist, but the gallery does not offer it).
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// `obrazi`.
std::span<const CommandEntry> portrait_commands();
// `setobraz0` ... `setobraz12`.
std::span<const FamilyEntry> portrait_families();

}  // namespace rg
