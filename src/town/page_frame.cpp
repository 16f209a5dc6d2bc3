#include "town/page_frame.h"

#include "base/text.h"
#include "character/panel.h"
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

}  // namespace rg
