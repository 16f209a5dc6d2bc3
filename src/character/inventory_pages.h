// The inventory pages and the use of items: `invent` with its four tabs, `inventcap`,
// `useItem`, `dropItem`, `sortInvent` and the sharpening scrolls.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "pages/command.h"

namespace rg {

struct player;
struct World;

// The page the inventory commands return to: "about:inventcap" in CapitalCity, otherwise
// "about:invent=" + tab + ";".
std::string inventory_return(const player& u, int tab);

// An index argument of a command: a plain decimal number, or nothing for any other text (the
// command then changes nothing).
std::optional<int> index_arg(const Command& c, size_t i);

// Sharpens the weapon in the user's right hand by `plus` with owned scroll `scroll_index`, as the
// sharpening scrolls do: nothing (no text) when the right hand holds no weapon or the scroll's
// requirements are not met, otherwise the message to show (an already sharpened weapon or an
// artefact stays as it is). Spending the scroll is the caller's.
std::optional<std::string> sharpen_weapon(World& w, size_t scroll_index, int plus);

std::span<const CommandEntry> inventory_commands();

}  // namespace rg
