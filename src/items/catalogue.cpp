#include "items/catalogue.h"

#include <string>

#include "app/world.h"
#include "town/trade_rows.h"

namespace rg {

int find_item(const World& w, std::string_view shortname) {
    for (size_t i = 0; i < w.catalogue.size(); ++i)
        if (w.catalogue[i].shortname == shortname) return static_cast<int>(i);
    w.platform.message("Вещь с названием \"" + std::string(shortname) + "\" не найдена!");
    return -1;
}

int add_item(World& w, player& c, const item& it) {
    // Entry 0 is not an owned item, so a full inventory has inv_count 1000.
    if (c.inv_count >= kMaxOwnedItems + 1) {
        w.platform.message("В рюкзаке нет места: нельзя носить с собой больше " +
                               std::to_string(kMaxOwnedItems) + " вещей.",
                           BoxKind::warning);
        return -1;
    }
    item copy = it;  // `it` may be an entry of this very inventory
    // Keep the invariant invent.size() == inv_count even for a record built by hand.
    c.invent.resize(c.inv_count, empty_item());
    c.invent.push_back(std::move(copy));
    const int index = c.inv_count;
    ++c.inv_count;
    if (&c == &w.user() && index >= 1) append_sell_row(w, static_cast<size_t>(index));
    return index;
}

}  // namespace rg
