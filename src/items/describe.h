// The HTML description of an item that every item list shows beside the item's picture.
#pragma once

#include <string>

namespace rg {

struct World;
struct item;

// Title, price, durability, requirements, parameters, bonus, spell, description and flag lines.
// Requirements and prices are compared with the user's character and shown in red when the
// user does not meet them.
std::string describe_item(const World& w, const item& it);

}  // namespace rg
