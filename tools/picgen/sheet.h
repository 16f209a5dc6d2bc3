// The contact sheet: one HTML page with every item picture, its item's name, silhouette and
// level, grouped by silhouette, for looking at the whole set in one place; and the same list as
// tab-separated text (items.tsv) for the tests.
#pragma once

#include <string>
#include <vector>

#include "item_plan.h"

namespace picgen {

// Writes index.html and items.tsv into `dir`; the page finds the pictures in `game_dir`.
// False when a file could not be written.
bool write_sheet(const std::string& dir, const std::string& game_dir,
                 const std::vector<PlannedItem>& plan);

}  // namespace picgen
