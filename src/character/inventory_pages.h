// The inventory pages and the use of items: `invent` with its four tabs, `inventcap`,
// `useItem`, `dropItem`, `sortInvent` and the sharpening scrolls.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "pages/command.h"

namespace rg {

struct player;

// The page the inventory commands return to: "about:inventcap" in CapitalCity, otherwise
// "about:invent=" + tab + ";".
std::string inventory_return(const player& u, int tab);

// An index argument of a command: a plain decimal number, or nothing for any other text (the
// command then changes nothing).
std::optional<int> index_arg(const Command& c, size_t i);

std::span<const CommandEntry> inventory_commands();

}  // namespace rg
