// The town services' router commands in one list: shops, flower shops, the commission shop and
// the blacksmith, the bank, transfers and clans, the healer and the portrait gallery.
#include <vector>

#include "pages/commands.h"
#include "town/bank.h"
#include "town/clans.h"
#include "town/flowers.h"
#include "town/healer.h"
#include "town/portraits.h"
#include "town/shops.h"
#include "town/smith.h"
#include "town/trade_pages.h"
#include "town/transfers.h"

namespace rg {

std::span<const CommandEntry> town_commands() {
    static const std::vector<CommandEntry> all = [] {
        std::vector<CommandEntry> v;
        for (auto part : {shop_commands(), flower_commands(), trade_commands(), smith_commands(),
                          bank_commands(), transfer_commands(), clan_commands(), healer_commands(),
                          portrait_commands()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

std::span<const FamilyEntry> town_families() {
    static const std::vector<FamilyEntry> all = [] {
        std::vector<FamilyEntry> v;
        for (auto part : {shop_families(), portrait_families()}) v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

}  // namespace rg
