// What the service pages of the town share around their own content (the figure is
// fill_figure of character/equipment.h): for the pages both cities share (bank, clans,
// transfers, portraits) the ways back to the square and the inventory of the city the
// character is in.
#pragma once

#include <string>
#include <string_view>

#include "character/equipment.h"
#include "pages/command.h"
#include "world/place.h"

namespace rg {

struct World;

// Replaces every "#back#" with the square's command ("glavn" or "glavncap"), every "#backname#"
// with that square's name ("Центральная площадь" or "Дворцовая площадь"), every "#inv#" with
// the inventory's ("invent=1;" or "inventcap"), every "#city#" with the city's name and every
// "#scenes#" with the placeholder of the city's picture folder ("#gpath#" or "#cpath#").
void fill_way_back(const World& w, std::string& page);

// A page of the town that is one list (the shops' goods; the state's buying, the smith's repairs
// and engravings of the backpack): the place recorded, the list put into the template's
// placeholder, the figure drawn as `figure` says and the common placeholders filled.
void show_list_page(World& w, Command& c, const Place& place, std::string_view template_file,
                    std::string_view placeholder, const std::string& list,
                    BlockMode figure = BlockMode::inventory);

}  // namespace rg
