// The flower and gift shops: three sections in DedodaZoze, two in CapitalCity, bought one at a
// time through the state shops' purchase.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// The sections: `shopcv` flowers, `shopcv1` holiday gifts, `shopcv2` wreaths (DedodaZoze),
// `shopcvcap` bouquets, `shopcvcap1` gifts (CapitalCity).
void flower_section_page(World& w, Command& c);
void gift_section_page(World& w, Command& c);
void wreath_section_page(World& w, Command& c);
void capital_flower_section_page(World& w, Command& c);
void capital_gift_section_page(World& w, Command& c);
// Their buy commands index;count: `buycv`, `buyel`, `buyven`, `buycvcap`, `buycvcap1`.
void buy_flowers(World& w, Command& c);
void buy_gift(World& w, Command& c);
void buy_wreath(World& w, Command& c);
void buy_capital_flowers(World& w, Command& c);
void buy_capital_gift(World& w, Command& c);

}  // namespace rg
