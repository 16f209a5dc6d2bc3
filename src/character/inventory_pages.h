// The inventory pages and the use of items.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `invent=N;`: the inventory with its four tabs (wearables, scrolls, elixirs, other);
// `inventcap`: CapitalCity's inventory, all lists on one page.
void inventory_page(World& w, Command& c);
// `useItem`: drinks an elixir or uses an item; its effects start unless one of the same item
// is still active.
void use_item(World& w, Command& c);
// `dropItem`: throws the item away after asking.
void drop_item(World& w, Command& c);
// `sortInvent`: sorts the backpack by the key and returns to the inventory page it names.
void sort_inventory_page(World& w, Command& c);
// `usezatoch5`, `usezatoch10`: the sharpening scrolls, +5 or +10 to the worn weapon's damage.
void sharpen_weapon_5(World& w, Command& c);
void sharpen_weapon_10(World& w, Command& c);

// Sharpens the weapon in the user's right hand by `plus` with owned scroll `scroll_index`, as the
// sharpening scrolls do: nothing (no text) when the right hand holds no weapon or the scroll's
// requirements are not met, otherwise the message to show (an already sharpened weapon or an
// artefact stays as it is). Spending the scroll is the caller's.
std::optional<std::string> sharpen_weapon(World& w, size_t scroll_index, int plus);

}  // namespace rg
