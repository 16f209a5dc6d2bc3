// The commission shop's pages: selling to simulated buyers, buying from simulated sellers, and
// sorting the sellers' offers.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `tradeSell`, `tradeSellcap`: the backpack with the prices simulated buyers offer.
void commission_sell_page(World& w, Command& c);
// `tradeBuy`, `tradeBuycap`: the simulated sellers' offers.
void commission_buy_page(World& w, Command& c);
// `tradeSellItem` / `tradeSellItemcap` entry;price: sells the entry to a buyer offering that price.
void sell_to_buyer(World& w, Command& c);
// `tradeBuyItem` / `tradeBuyItemcap` group;offer: buys one offer.
void buy_from_seller(World& w, Command& c);
// `sortTradeBuyTable` any;key: sorts the offers by "cost", "name" or "type".
void sort_commission_offers(World& w, Command& c);

}  // namespace rg
