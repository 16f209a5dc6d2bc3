// The pages shared by both cities (bank, clans, transfers, portraits) lead back to the square
// and the inventory of the city the character is in.
#pragma once

#include <string>

namespace rg {

struct World;

// Replaces every "#back#" with the square's command ("glavn" or "glavncap"), every "#inv#" with
// the inventory's ("invent=1;" or "inventcap"), every "#city#" with the city's name and every
// "#scenes#" with the placeholder of the city's picture folder ("#gpath#" or "#cpath#").
void fill_way_back(const World& w, std::string& page);

}  // namespace rg
