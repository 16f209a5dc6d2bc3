// The flower and gift shops: three sections in DedodaZoze, two in CapitalCity, bought one at a
// time through the state shops' purchase.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// `shopcv`, `shopcv1`, `shopcv2`, `shopcvcap`, `shopcvcap1` and their buy commands `buycv`,
// `buyel`, `buyven`, `buycvcap`, `buycvcap1`.
std::span<const CommandEntry> flower_commands();

}  // namespace rg
