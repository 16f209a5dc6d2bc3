// Figures of the town pages: a location page of a fully dressed character, from the command
// to the finished page (recompute, template, figure, panel), and the inventory page of a
// character who carries 999 items.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "character/derived.h"
#include "combat/opponents.h"
#include "fake_platform.h"
#include "items/catalogue.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {
namespace {

// A level-15 character from the last kit, its spell slots full of scrolls and three effects on.
void dress_fully(World& w) {
    w.armed_battle = true;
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

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
