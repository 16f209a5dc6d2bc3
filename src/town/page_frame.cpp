/*
 * Fills in what the town's pages have in common. fill_way_back rewrites a page already loaded,
 * while show_list_page records the place and builds the whole of c.page.
 */
#include "town/page_frame.h"

#include "base/text.h"
#include "character/inventory.h"
#include "character/panel.h"
#include "pages/command.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {

void fill_way_back(const World& w, std::string& page) {
    const City city = w.user().city;
    const bool capital = city == City::capital;
    replace_all(page, "#back#", city_command("glavn", city));
    replace_all(page, "#backname#", capital ? "Дворцовая площадь" : "Центральная площадь");
    replace_all(page, "#inv#", inventory_command(w.user(), 1));
    replace_all(page, "#city#", city_name(city));
    // The value is itself a placeholder, so this has to run before fill_placeholders.
    replace_all(page, "#scenes#", capital ? "#cpath#" : "#gpath#");
}

void show_list_page(World& w, Command& c, const Place& place, std::string_view template_file,
                    std::string_view placeholder, const std::string& list, BlockMode figure) {
    w.place = place;
    c.page = load_template(w, template_file);
    // The list goes in before fill_placeholders because its rows carry "#gpath#" themselves.
    replace_first(c.page, placeholder, list);
    fill_figure(w, c.page, figure);
    fill_placeholders(w, c.page, character_panel());
}

}  // namespace rg
