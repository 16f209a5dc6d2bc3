// Drawing the commission shop's simulated offers: one sell row per inventory entry of the
// user's character, the whole sell table, and the buy table of catalogue items on offer. The
// tables follow the user's inventory (adding, removing, loading), so they are drawn at the
// character's layer; the shop's pages and deals are town/'s.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rg {

struct World;
struct item;

// The prices simulated buyers offer for an item of cost c: Random(offer_bonus + 3) prices of
// 90 % to 100 % of c, kept below c and rounded (hundredths up to 20 кр., whole above).
std::vector<double> draw_sell_row(World& w, double cost, int offer_bonus);

// Draws the sell row of the user's inventory entry `entry` into row entry - 1 (normally the
// table's end, right after the item was added).
void append_sell_row(World& w, size_t entry);

// Reseeds the generator from the clock and draws the rows of every owned item of the user.
void draw_sell_table(World& w);

// Empties and draws the buy table anew, then sorts it by cost.
void draw_buy_table(World& w);

// Stable sort of the buy groups by their catalogue item: "cost" dearest first, "name"
// ascending by Windows-1251 bytes, "type" by slot code; any other key sorts nothing.
void sort_buy_table(World& w, std::string_view key);

}  // namespace rg
