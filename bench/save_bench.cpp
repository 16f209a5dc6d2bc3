// Saving and loading a full character: 999 owned items, 20 active effects, an open bank
// account, against a catalogue of 3000 entries. The load includes drawing both commission
// tables, as every load does. And the size of the largest save a player can reach.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "character/names.h"
#include "item_fixtures.h"
#include "items/keys.h"
#include "largest_save.h"
#include "storage/password.h"
#include "storage/savefile.h"
#include "test_world.h"

namespace rg {
namespace {

// Builds the same synthetic world for the three benchmarks of a full character. The catalogue has
// to be filled first, because the backpack is copied out of it.
void fill_world(TestWorld& t) {
    World& w = t.w();
    // Entry 0 is left alone and real entries start at 1, so the count set below is also the last
    // used index.
    for (size_t i = 1; i < kCatalogueSize; ++i) {
        item it = make_item("bench_item_" + std::to_string(i), static_cast<int32_t>(i % 14),
                            5 + static_cast<double>(i % 300));
        it.name = "Предмет номер " + std::to_string(i);
        it.props[prop::min_damage] = static_cast<int16_t>(i % 7);
        // The maximum stays 4 above the minimum: entry 10 gets 3 and 7.
        it.props[prop::max_damage] = static_cast<int16_t>(i % 7 + 4);
        it.props[prop::strength] = static_cast<int16_t>(i % 5);
        w.catalogue[i] = it;
    }
    w.catalogue_count = static_cast<int16_t>(kCatalogueSize - 1);

    player& u = t.user();
    u.name = "Богатырь";
    u.credits = 1234.56;
    // The verifier is made during set-up, so its hashing cost stays out of the timed loops.
    u.bank[1] = {100200, 5000, 12, "Долг кузнецу: 30 кр.", *make_password_verifier("пароль")};
    for (int k = 0; k < 999; ++k) {
        // 7 and 3000 share no factor, so the 999 picks are all different entries: 1, 8, 15 and so
        // on, with k = 429 wrapping round to entry 4.
        item it = w.catalogue[static_cast<size_t>(1 + (k * 7) % 3000)];
        it.wear = static_cast<uint16_t>(k % 50);
        // Every tenth item is engraved, 100 of the 999, so the save holds both empty and filled
        // engravings.
        it.engraving = k % 10 == 0 ? "Гравировка на память" : "";
        give(u, it);
    }
    for (int e = 0; e < 20; ++e) {
        sostayanie s;
        s.duration = 10000 + e;
        s.value1 = 10;
        s.key1 = "strength";
        s.source = "pot_base_50_str";
        s.title = "зелье могущества";
        u.sost.push_back(s);
    }
    for (size_t s = 0; s < u.stats.size(); ++s) u.stats[s] = static_cast<int16_t>(10 + s);
}

// From the second round on, the save writes the character that the previous load put into the
// world.
void BM_SaveThenLoad(benchmark::State& state) {
    TestWorld t;
    fill_world(t);
    for (auto _ : state) {
        if (!save_game(t.w(), "Богатырь.rgsav")) state.SkipWithError("save failed");
        if (!load_game(t.w(), "Богатырь.rgsav")) state.SkipWithError("load failed");
    }
    // The inventory counter stands one above the number of items carried, hence the subtraction.
    state.counters["items"] = t.user().inv_count - 1;
}
BENCHMARK(BM_SaveThenLoad)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    TestWorld t;
    fill_world(t);
    for (auto _ : state)
        if (!save_game(t.w(), "Богатырь.rgsav")) state.SkipWithError("save failed");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    TestWorld t;
    fill_world(t);
    // One save before the loop gives every timed load the same file to read.
    if (!save_game(t.w(), "Богатырь.rgsav")) state.SkipWithError("save failed");
    for (auto _ : state)
        if (!load_game(t.w(), "Богатырь.rgsav")) state.SkipWithError("load failed");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// The largest save reachable through the game's commands (tests/support/largest_save.h) on the
// shipped catalogue, saved and loaded again: its size against the reader's limit.
void BM_LargestReachableSave(benchmark::State& state) {
    TestWorld t;
    t.copy_shipped_game();
    // Start-up comes before the character is built, since that is drawn from the started world.
    start_up(t.w(), t.dir.string(), 0);
    t.user() = largest_reachable_character(t.w());
    // The file is named after the character, so this must follow the replacement of the user.
    const std::string file = save_file_name(t.user().name);
    for (auto _ : state) {
        if (!save_game(t.w(), file)) state.SkipWithError("save failed");
        if (!load_game(t.w(), file)) state.SkipWithError("load failed");
    }
    // Measured on disk after the loop, when the last round's file is still there.
    const auto bytes = std::filesystem::file_size(t.dir / file);
    state.counters["save_bytes"] = static_cast<double>(bytes);
    state.counters["limit_bytes"] = static_cast<double>(kMaxSaveFileBytes);
    state.counters["share_of_limit_%"] = 100.0 * static_cast<double>(bytes) / kMaxSaveFileBytes;
}
BENCHMARK(BM_LargestReachableSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
