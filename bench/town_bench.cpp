// Figures of the town pages: a location page of a fully dressed character, from the command
// to the finished page (recompute, template, figure, panel), the inventory page of a
// character who carries 999 items, the largest shop department of the shipped catalogue, and
// the commission shop's buy page drawn anew from the whole catalogue.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "character/derived.h"
#include "character/inventory.h"
#include "combat/opponents.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "items/keys.h"
#include "pages/templates.h"
#include "test_world.h"

namespace rg {
namespace {

// A level-15 character from the last kit, its spell slots full of scrolls and three effects on.
void dress_fully(World& w) {
    w.battle.armed = true;
    w.players[kUserSlot] = generate_character(w, 15, 233, "Игрок");
    player& u = w.user();
    // Whatever the kit left empty gets an item of its kind the character can wear.
    for (size_t slot = 0; slot <= 13; ++slot) {
        if (u.equip[slot] != 0) continue;
        const int32_t kind = slot == 9 || slot == 10 ? kSlotRing : static_cast<int32_t>(slot);
        for (int i = 1; i <= w.catalogue_count; ++i) {
            const item& it = w.catalogue[static_cast<size_t>(i)];
            if (it.slot != kind || it.n_level > u.level || it.two_handled ||
                !meets_requirements(u.props, it.props, it.reqs))
                continue;
            u.equip[slot] = static_cast<uint16_t>(add_item(w, u, it));
            break;
        }
    }
    // Twelve scrolls the character may use, the same ones again when there are fewer.
    for (size_t k = 0, i = 1; k < kSpellSlots && i < 2u * static_cast<size_t>(w.catalogue_count);
         ++i) {
        const item& it = w.catalogue[(i - 1) % static_cast<size_t>(w.catalogue_count) + 1];
        if (it.slot != kSlotScroll || it.magic.spell.empty() || it.n_level > u.level ||
            !meets_requirements(u.props, it.props, it.reqs))
            continue;
        u.magic_slots[k++] = static_cast<uint16_t>(add_item(w, u, it));
    }
    for (int i = 0; i < 3; ++i) {
        sostayanie e;
        e.duration = 100000;
        e.key1 = "strength";
        e.value1 = 2;
        e.title = "зелье";
        u.sost.push_back(e);
    }
}

void BM_LocationPageFullyDressed(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    dress_fully(w);
    recompute(w, w.user());
    int worn = 0, spells = 0;
    for (uint16_t e : w.user().equip) worn += e != 0;
    for (uint16_t k : w.user().magic_slots) spells += k != 0;
    state.counters["worn"] = worn;
    state.counters["spells"] = spells;
    for (auto _ : state) {
        RouteResult r = route_main(w, "about:strasch");
        benchmark::DoNotOptimize(r.page.data());
        if (r.outcome != Outcome::show) state.SkipWithError("no page");
    }
}
BENCHMARK(BM_LocationPageFullyDressed)->Unit(benchmark::kMicrosecond);

void BM_InventoryPageOf999Items(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    dress_fully(w);
    player& u = w.user();
    // Every kind of item, round the catalogue, until the backpack is full.
    for (int i = 1; u.inv_count <= 999; i = i % w.catalogue_count + 1)
        if (w.catalogue[static_cast<size_t>(i)].durability > 0)
            add_item(w, u, w.catalogue[static_cast<size_t>(i)]);
    state.counters["items"] = u.inv_count - 1;
    const std::string url = "about:invent=" + std::to_string(state.range(0)) + ";";
    size_t size = 0;
    for (auto _ : state) {
        RouteResult r = route_main(w, url);
        size = r.page.size();
        benchmark::DoNotOptimize(r.page.data());
    }
    state.counters["page_kB"] = static_cast<double>(size) / 1024.0;
}
BENCHMARK(BM_InventoryPageOf999Items)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond);

// The department or section with the most items: every DedodaZoze department the shop page
// links and the nineteen CapitalCity sections.
void BM_LargestShopSection(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    dress_fully(w);
    std::map<std::pair<int, int>, int> count;
    for (const item& it : w.catalogue)
        if (!it.shortname.empty()) ++count[{it.slot, it.weapon_kind}];
    std::string best_url;
    int best = -1;
    const std::string shop = load_template(w, "shop.txt");
    const std::regex link("about:(shop=([0-9]+);([0-9]+);)");
    for (auto m = std::sregex_iterator(shop.begin(), shop.end(), link); m != std::sregex_iterator();
         ++m) {
        const int n = count[{std::stoi((*m)[2]), std::stoi((*m)[3])}];
        if (n > best) best = n, best_url = "about:" + (*m)[1].str();
    }
    constexpr std::pair<int, int> kSections[19] = {
        {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {12, 1}, {7, 1},  {13, 1}, {2, 1},
        {0, 1},  {6, 1},  {3, 1},  {11, 1}, {4, 1},  {5, 1},  {8, 1},  {14, 1}, {15, 1}};
    for (int i = 0; i < 19; ++i)
        if (count[kSections[i]] > best)
            best = count[kSections[i]], best_url = "about:shopcap" + std::to_string(i + 1);
    state.SetLabel(best_url);
    state.counters["items"] = best;
    size_t size = 0;
    for (auto _ : state) {
        RouteResult r = route_main(w, best_url);
        size = r.page.size();
        benchmark::DoNotOptimize(r.page.data());
    }
    state.counters["page_kB"] = static_cast<double>(size) / 1024.0;
}
BENCHMARK(BM_LargestShopSection)->Unit(benchmark::kMillisecond);

// The buy page right after a refresh mark: the whole catalogue is walked for sellers, the
// groups sorted by cost, and the page built.
void BM_CommissionBuyPageAfterRefresh(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    dress_fully(w);
    size_t groups = 0;
    for (auto _ : state) {
        w.trade.buy_refresh = true;
        RouteResult r = route_main(w, "about:tradeBuy");
        benchmark::DoNotOptimize(r.page.data());
        groups = w.trade.buy_table.size();
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_CommissionBuyPageAfterRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
