/*
 * Builds the gallery of portraits to click on and stores the chosen one. Each picture links to the
 * setobraz command of its number; set_portrait writes that number to the user and redirects to the
 * inventory.
 */
#include "town/portraits.h"

#include <string>

#include "base/text.h"
#include "character/inventory.h"
#include "character/panel.h"
#include "pages/templates.h"
#include "town/page_frame.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr int kOfferedPortraits = 12;  // o0 .. o11

}  // namespace

void portrait_gallery(World& w, Command& c) {
    w.place = {Page::portraits};
    std::string list = "<br>\n\r";
    for (int k = 0; k < kOfferedPortraits; ++k)
        list += "<img src=\"#gpath#/o" + itos(k) +
                ".gif\" style='cursor: hand' onclick=\"location.href='about:setobraz" + itos(k) +
                "'\"> &nbsp;&nbsp;&nbsp;";
    c.page = load_template(w, "obrazi.txt");
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::plain);
    // Has to come before fill_placeholders, because the pictures in the list are addressed through
    // "#gpath#".
    replace_first(c.page, "#obrazi#", list);
    fill_placeholders(w, c.page, character_panel());
}

void set_portrait(World& w, Command& c) {
    const int number = c.number;
    w.user().obraz = number;
    c.redirect_to(inventory_return(w.user(), 1));
}

}  // namespace rg
