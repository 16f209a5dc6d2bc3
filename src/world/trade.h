// The commission shop's offer tables, kept in step with the user's inventory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rg {

// Row r holds the prices in кр. simulated buyers offer for inventory entry r + 1 of the user;
// a row may be empty (no buyer).
using TtradeSellTable = std::vector<std::vector<double>>;

// The offers of simulated sellers for one catalogue item; offer k is wear[k], durability[k] and
// price[k] (the three lists run in step; a group may have no offer at all).
struct TradeBuyGroup {
    std::string shortname;             // the catalogue item on sale; empty for a group of none
    std::vector<uint16_t> wear;        // wear of each offered copy, below its durability
    std::vector<uint16_t> durability;  // durability of each offered copy, up to the item's own
    std::vector<double> price;         // price of each offer in кр., below the item's cost
};
// One group per catalogue item drawn for sale, in the order the page lists them.
using TtradeBuyTable = std::vector<TradeBuyGroup>;

// The commission shop's tables, and whether each is drawn anew when its page is next shown.
// Both live in memory only: loading a game draws them anew.
struct CommissionTables {
    TtradeSellTable sell_table;  // what buyers offer for the user's items, one row an entry
    TtradeBuyTable buy_table;    // what sellers offer, one group an item
    bool sell_refresh = false;   // the sell table is drawn anew when its page is next shown
    bool buy_refresh = false;    // the buy table is drawn anew when its page is next shown
};

}  // namespace rg
