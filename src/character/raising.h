// The raising page and the commands that spend free stat, skill and special-ability points.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// `riseParams`, `riseStat`, `riseWeapSkill`, `riseMagic`, `riseosob` and their "cap" twins.
std::span<const CommandEntry> raising_commands();

}  // namespace rg
