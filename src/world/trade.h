// The commission shop's offer tables, kept in step with the user's inventory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rg {

// Row r holds the prices simulated buyers offer for inventory entry r + 1.
using TtradeSellTable = std::vector<std::vector<double>>;

struct TradeBuyGroup {
    std::string shortname;
    std::vector<uint16_t> wear;
    std::vector<uint16_t> durability;
    std::vector<double> price;
};
using TtradeBuyTable = std::vector<TradeBuyGroup>;

// The commission shop's tables, and whether each is drawn anew when its page is next shown.
struct CommissionTables {
    TtradeSellTable sell_table;
    TtradeBuyTable buy_table;
    bool sell_refresh = false;
    bool buy_refresh = false;
};

}  // namespace rg
