/*
 * Serves five goods listings and their purchases from one table. The command's number selects a
 * row of kSections, which says which catalogue items to list, which template to fill and which buy
 * command the links carry. Each link passes the item's index in the catalogue, so the listing and
 * the purchase depend on the same catalogue order.
 */
#include "town/flowers.h"

#include <array>
#include <string>

#include "base/text.h"
#include "items/describe.h"
#include "town/shops.h"
#include "world/world.h"

namespace rg {
namespace {

struct FlowerSection {
    std::string_view page;  // the page command
    std::string_view template_file;
    int32_t slot;
    int32_t weapon_kind;
    std::string_view buy;  // the buy command
};

// The position of a row is the number its page and buy commands carry, so inserting or moving a
// row renumbers the sections after it.
constexpr std::array<FlowerSection, 5> kSections = {{
    {"shopcv", "shopcv.txt", 1, 8, "buycv"},
    {"shopcv1", "shopcv.txt", 1, 9, "buyel"},
    {"shopcv2", "shopcv.txt", 0, 2, "buyven"},
    {"shopcvcap", "shopcvcap.txt", 1, 16, "buycvcap"},
    {"shopcvcap1", "shopcvcap.txt", 1, 17, "buycvcap1"},
}};

std::string flower_list(const World& w, const FlowerSection& s) {
    std::string out;
    RowColour colour;
    for (size_t i = 0; i < w.catalogue.size(); ++i) {
        const item& it = w.catalogue[i];
        if (it.slot != s.slot || it.weapon_kind != s.weapon_kind || it.shortname.empty()) continue;
        // The colour advances only for items that passed the filter, so skipped ones do not
        // disturb the row colouring.
        out += "<TR bgcolor=";
        out += colour.advance();
        out += "><TD align=center><IMG SRC=\"#gpath#/" + it.shortname +
               ".gif\" ><BR><A HREF=\"about:" + std::string(s.buy) + "=" +
               itos(static_cast<long long>(i)) + ";1;\">купить</A><TD valign=top>";
        out += purchase_note(w, i);
        out += describe_item(w, it);
        out += "</TD></TR>";
    }
    return out;
}

}  // namespace

void flower_section_page(World& w, Command& c) {
    // The row's number picks the section; the table lists only numbers of kSections.
    if (c.number < 0 || static_cast<size_t>(c.number) >= kSections.size()) return;
    const FlowerSection& s = kSections[static_cast<size_t>(c.number)];
    // Both cities' templates take the list in the same placeholder.
    show_goods_page(w, c, {Page::flower_section, c.city, c.number}, s.template_file, "#shopcv#",
                    flower_list(w, s));
}

void buy_in_flower_section(World& w, Command& c) {
    // A number outside the table sets no redirect either, since the way back is read from the row.
    if (c.number < 0 || static_cast<size_t>(c.number) >= kSections.size()) return;
    const FlowerSection& s = kSections[static_cast<size_t>(c.number)];
    const std::string back = "about:" + std::string(s.page) + "=";
    const item* it = item_on_sale(w, c, 0);
    if (!it) {
        c.redirect_to(back);
        return;
    }
    buy_copies(w, *it, buy_count(c, 1), false);
    // The slot and kind come from the bought item: a holiday gift of slot 1 and kind 9 leads back
    // to about:shopcv1=1;9;.
    c.redirect_to(back + itos(it->slot) + ";" + itos(it->weapon_kind) + ";");
}

std::string flower_section_command(int row) {
    if (row < 0 || static_cast<size_t>(row) >= kSections.size()) return {};
    return std::string(kSections[static_cast<size_t>(row)].page);
}

}  // namespace rg
