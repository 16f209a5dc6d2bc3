// The contact sheet: one HTML page with every item picture, its item's name, silhouette and
// level, grouped by silhouette, for looking at the whole set in one place; and the same list as
// tab-separated text (items.tsv) for the tests.
#pragma once

#include <string>
#include <vector>

#include "item_plan.h"

namespace picgen {

// Writes index.html and items.tsv into `dir`; the page finds the pictures in `game_dir`.
// `sizes` holds the size each item's picture was drawn at, in the order of `plan` (a picture of
// the fixed table may have another size than the item's slot). False when a file could not be
// written.
bool write_sheet(const std::string& dir, const std::string& game_dir,
                 const std::vector<PlannedItem>& plan, const std::vector<SlotSize>& sizes);

}  // namespace picgen
