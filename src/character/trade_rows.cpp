#include "character/trade_rows.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/cp1251.h"
#include "character/inventory.h"
#include "items/catalogue.h"
#include "world/world.h"

namespace rg {
namespace {

// Offers of up to 20 кр. keep hundredths, dearer ones are whole; both round down.
double round_offer(double g) {
    return g > 20 ? std::floor(g) : std::floor(g * 100) / 100;
}

// "Reseed from the clock": the host's clock, mixed with the draws so far so that two drawings
// within one millisecond still differ. A test's manual clock keeps the draws reproducible.
void reseed_from_clock(World& w) {
    seed(w.rng, static_cast<uint64_t>(w.now_ms) * 6364136223846793005ull + w.rng.draws);
}

TradeBuyGroup draw_buy_group(World& w, const item& it, int offer_bonus) {
    TradeBuyGroup g;
    const int n = Random(w.rng, offer_bonus + 3);
    if (n == 0) return g;  // a group without a seller
    g.shortname = it.shortname;
    const double c = it.cost;
    const uint16_t d = it.durability;
    for (int k = 0; k < n; ++k) {
        const uint16_t dur =
            d < 11 ? d : static_cast<uint16_t>(std::trunc((1 - Random(w.rng, 20) / 100.0) * d));
        const uint16_t wear = static_cast<uint16_t>(Random(w.rng, dur));
        double r = ((Random(w.rng, 20) - 10) / 100.0 + 1) * c;
        if (r >= c) r = c - 1;
        r = round_offer(r);
        if (r > c) r = c - 1;
        g.durability.push_back(dur);
        g.wear.push_back(wear);
        g.price.push_back(r);
    }
    return g;
}

}  // namespace

std::vector<double> draw_sell_row(World& w, double c, int offer_bonus) {
    std::vector<double> row;
    const int n = Random(w.rng, offer_bonus + 3);
    row.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double g = ((Random(w.rng, 11) - 10) / 100.0 + 1) * c;
        if (g >= c) g = c - 1;
        if (c / 2 >= g) g = c - 1;
        if (g == 0) g = c;
        g = round_offer(g);
        if (g >= c) g = c - 1;
        row.push_back(g);
    }
    return row;
}

void append_sell_row(World& w, size_t entry) {
    player& u = w.user();
    if (entry == 0 || entry >= u.invent.size()) return;
    std::vector<double> row = draw_sell_row(w, u.invent[entry].cost, u.offer_bonus);
    // Row r belongs to entry r + 1; a table out of step is brought back into step here.
    w.trade.sell_table.resize(entry - 1);
    w.trade.sell_table.push_back(std::move(row));
}

void draw_sell_table(World& w) {
    reseed_from_clock(w);
    w.trade.sell_table.clear();
    const player& u = w.user();
    for (size_t e = 1; e < u.inv_count && e < u.invent.size(); ++e)
        w.trade.sell_table.push_back(draw_sell_row(w, u.invent[e].cost, u.offer_bonus));
}

void draw_buy_table(World& w) {
    w.trade.buy_table.clear();
    reseed_from_clock(w);
    const int bonus = w.user().offer_bonus;
    for (const item& it : w.catalogue) {
        if (it.shortname.empty()) continue;
        if (Random(w.rng, 10) != 0) continue;
        w.trade.buy_table.push_back(draw_buy_group(w, it, bonus));
    }
    sort_buy_table(w, "cost");
}

void sort_buy_table(World& w, std::string_view key) {
    const bool by_cost = key == "cost", by_name = key == "name", by_type = key == "type";
    if (!by_cost && !by_name && !by_type) return;
    auto& table = w.trade.buy_table;
    // The catalogue entry of every group, looked up once; a group without a seller has an
    // empty shortname, which names the empty entry 0.
    std::vector<const item*> entry(table.size());
    std::vector<std::string> names(by_name ? table.size() : 0);
    for (size_t i = 0; i < table.size(); ++i) {
        int idx = find_item(w, table[i].shortname);
        entry[i] = &w.catalogue[static_cast<size_t>(idx < 0 ? 0 : idx)];
        if (by_name) names[i] = utf8_to_cp1251(entry[i]->name);
    }
    auto out_of_order = [&](size_t i) {
        if (by_cost) return entry[i]->cost < entry[i + 1]->cost;
        if (by_name) return names[i] > names[i + 1];
        return entry[i + 1]->slot < entry[i]->slot;
    };
    size_t i = 0;
    while (i + 1 < table.size()) {
        if (!out_of_order(i)) {
            ++i;
            continue;
        }
        std::swap(table[i], table[i + 1]);
        std::swap(entry[i], entry[i + 1]);
        if (by_name) std::swap(names[i], names[i + 1]);
        if (i > 0) --i;
    }
}

}  // namespace rg
