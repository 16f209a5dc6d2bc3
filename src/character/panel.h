// The character panel: the placeholders of the user's character (and numbered ones of any
// character) that every page may contain.
#pragma once

#include <string>

namespace rg {

struct World;
struct player;

void fill_character_panel(World& w, std::string& page);
// The block put in place of "#gparam#".
std::string stats_block(const World& w, const player& c);

}  // namespace rg
