// The commission shop's pages: selling to simulated buyers, buying from simulated sellers, and
// sorting the sellers' offers.
#pragma once

#include <span>

#include "pages/command.h"

namespace rg {

// `tradeSell`, `tradeSellcap`, `tradeBuy`, `tradeBuycap`, `tradeSellItem`, `tradeSellItemcap`,
// `tradeBuyItem`, `tradeBuyItemcap`, `sortTradeBuyTable`.
std::span<const CommandEntry> trade_commands();

}  // namespace rg
