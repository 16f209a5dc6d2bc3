// Which picture each item of the item base gets: its silhouette, its variant among the items of
// that silhouette, and whether it shares the picture of its twin in the other city.
#pragma once

#include <string>
#include <vector>

#include "item_art.h"

namespace picgen {

struct PlannedItem {
    ItemInfo own;         // the item as the item base has it
    ItemPicture picture;  // what is drawn for it (its twin's drawing when it has one)
    std::string twin_of;  // shortname of the twin whose picture it shares, or empty
};

// A CapitalCity item is the twin of a DedodaZoze item when its shortname is the other's with
// "cap" added in front or behind, and both are the same thing: the same slot, the same level, the
// same silhouette, and one name holds every word of the other (leaving out "Столичный"). A twin
// is drawn exactly as the item it twins.
//
// Items without a usable shortname are left out (the caller reports them). Variants count the
// items of each silhouette and grade in item-base order, twins not counted: the grade already
// sets items of different levels apart, the variant sets apart those of one grade.
// The pictures point into the returned vector.
std::vector<PlannedItem> plan_items(const std::vector<ItemInfo>& items);

}  // namespace picgen
