#include "town/page_frame.h"

#include "base/text.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "world/world.h"

namespace rg {

void fill_way_back(const World& w, std::string& page) {
    const bool capital = w.user().city == 1;
    replace_all(page, "#back#", capital ? "glavncap" : "glavn");
    replace_all(page, "#backname#", capital ? "Дворцовая площадь" : "Центральная площадь");
    replace_all(page, "#inv#", capital ? "inventcap" : "invent=1;");
    replace_all(page, "#city#", capital ? "CapitalCity" : "DedodaZoze");
    replace_all(page, "#scenes#", capital ? "#cpath#" : "#gpath#");
}

void show_list_page(World& w, Command& c, std::string_view location, std::string_view template_file,
                    std::string_view placeholder, const std::string& list, BlockMode figure) {
    w.st = std::string(location);
    c.page = load_template(w, template_file);
    replace_first(c.page, placeholder, list);
    fill_figure(w, c.page, figure);
    fill_placeholders(w, c.page, character_panel());
}

}  // namespace rg
