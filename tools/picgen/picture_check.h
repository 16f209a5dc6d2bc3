// The rule every build keeps: two different items never share a picture. An item and its twin
// of the other city may. Pictures count as shared when they are the same file, and also when
// two items of one silhouette come out so alike that only a few pixels tell them apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "item_kind.h"

namespace picgen {

struct DrawnItem {
    std::string shortname;
    std::string twin_of;  // the twin it may share with, or empty
    ItemKind kind;
    int width, height;
    const std::vector<uint8_t>* file;    // the picture's bytes
    const std::vector<uint32_t>* shown;  // its pixels as the GIF shows them (ARGB)
};

// Pixels that must differ between two items of one silhouette, by the picture's area.
int least_difference(int width, int height);

// One line for every pair of items that break the rule; empty when none does.
std::vector<std::string> shared_pictures(const std::vector<DrawnItem>& items);

}  // namespace picgen
