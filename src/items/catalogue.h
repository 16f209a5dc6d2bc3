// The item catalogue: lookup by shortname and adding a copy of an item to an inventory.
#pragma once

#include <string_view>

namespace rg {

struct World;
struct player;
struct item;

// The most owned items an inventory holds (entries 1 to 999).
inline constexpr int kMaxOwnedItems = 999;

// Index of the first catalogue entry whose shortname equals the argument (exact, case-sensitive;
// an empty name finds the empty entry 0). When none does, shows "Вещь с названием ... не
// найдена!" and returns -1, which callers must never use as an index.
int find_item(const World& w, std::string_view shortname);

// Appends a deep copy of `it` to c's inventory and returns its new index. For the user's
// character the commission sell row of the new entry is drawn too. An inventory that already
// holds 999 owned items refuses with a message and returns -1; nothing changes then.
int add_item(World& w, player& c, const item& it);

}  // namespace rg
