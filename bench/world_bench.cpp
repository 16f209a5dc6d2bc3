// Figures of the game's data engine: start-up of the shipped game folder, recompute of a fully
// dressed character, and the memory of a World whose every fighter slot holds a dressed
// level-15 character.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "character/derived.h"
#include "combat/opponents.h"
#include "fake_platform.h"
#include "test_world.h"

namespace rg {
namespace {

// VmRSS of this process in kB.
long resident_kb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_StartUp(benchmark::State& state) {
    shipped_game_folder();
    for (auto _ : state) {
        FakePlatform platform;
        World w(platform);
        start_up(w, shipped_game_folder().dir.string(), 0);
        benchmark::DoNotOptimize(w.catalogue_count);
        if (!platform.boxes.empty()) state.SkipWithError(platform.boxes[0].text.c_str());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_RecomputeDressed(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    w.battle.armed = true;
    player c = generate_character(w, 15, 233, "x");
    int worn = 0;
    for (uint16_t e : c.equip) worn += e != 0;
    state.counters["worn"] = worn;
    state.counters["items"] = c.inv_count - 1;
    for (auto _ : state) {
        recompute(w, c);
        benchmark::DoNotOptimize(c.props);
    }
}
BENCHMARK(BM_RecomputeDressed)->Unit(benchmark::kNanosecond);

void BM_WorldOf206ArmedFighters(benchmark::State& state) {
    for (auto _ : state) {
        const long before = resident_kb();
        StartedWorld s;
        World& w = *s.world;
        w.battle.armed = true;
        // Slot 0 is the template every generation copies, so it is filled last.
        for (size_t slot = 1; slot < w.players.size(); ++slot)
            w.players[slot] = generate_character(w, 15, 0, "");
        w.players[0] = generate_character(w, 15, 0, "");
        const long after = resident_kb();
        state.counters["rss_MB"] = after / 1024.0;
        state.counters["world_MB"] = (after - before) / 1024.0;
    }
}
BENCHMARK(BM_WorldOf206ArmedFighters)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
