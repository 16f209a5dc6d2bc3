// The flower and gift shops: three sections in DedodaZoze, two in CapitalCity, bought one at a
// time through the state shops' purchase.
#pragma once

#include <string>

#include "pages/command.h"

namespace rg {

struct World;

// The sections, by the row's number: `shopcv` flowers (0), `shopcv1` holiday gifts (1),
// `shopcv2` wreaths (2) in DedodaZoze, `shopcvcap` bouquets (3), `shopcvcap1` gifts (4) in
// CapitalCity.
void flower_section_page(World& w, Command& c);
// Their buy commands index;count, numbered alike: `buycv`, `buyel`, `buyven`, `buycvcap`,
// `buycvcap1`.
void buy_in_flower_section(World& w, Command& c);

// The page command of the section in row 0 to 4; empty for any other row.
std::string flower_section_command(int row);

}  // namespace rg
