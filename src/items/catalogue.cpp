/*
 * Finds an item by scanning the catalogue from entry 0, so with duplicate shortnames the lowest
 * index wins.
 */
#include "items/catalogue.h"

#include <string>

#include "world/world.h"

namespace rg {

int find_item(const World& w, std::string_view shortname) {
    for (size_t i = 0; i < w.catalogue.size(); ++i)
        if (w.catalogue[i].shortname == shortname) return static_cast<int>(i);
    w.platform.message("Вещь с названием \"" + std::string(shortname) + "\" не найдена!");
    return -1;
}

}  // namespace rg
