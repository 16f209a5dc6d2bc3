// The battle history: the "Мои бои" page built from a history of 10,000 battles (reading the
// file, the totals, the filter, the charts and the page around them), and the line a finished
// battle appends to that history.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "combat/history.h"
#include "combat/history_page.h"
#include "pages/command.h"
#include "test_world.h"
#include "world/world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// A history of `count` battles over a year of play: group battles against three opponents
// every fifth battle, a loss in three.
std::string history_of(int count) {
    std::string text = std::string(kHistoryHeader) + "\n";
    for (int i = 0; i < count; ++i) {
        HistoryEntry e;
        const int day = i / 30;
        e.date = "2026-" + std::string(day / 28 + 1 < 10 ? "0" : "") +
                 std::to_string(day / 28 % 12 + 1) + "-" + (day % 28 + 1 < 10 ? "0" : "") +
                 std::to_string(day % 28 + 1) + " 12:00:00";
        e.city = i % 2 ? City::capital : City::dedoda;
        e.kind = i % 5 ? BattleKind::single : BattleKind::group;
        e.arms = i % 7 ? BattleArms::armed : BattleArms::fist;
        std::vector<HistoryOpponent> opponents = {
            {"Противник " + std::to_string(i % 231), i / 500}};
        if (e.kind == BattleKind::group)
            opponents.insert(opponents.end(), {{"Громила", i / 500}, {"Лучник", 3}});
        e.opponents = opponents_field(opponents);
        e.result = i % 3 == 2 ? BattleOutcome::loss : BattleOutcome::win;
        e.damage = 40 + i % 90;
        e.exp_gained = e.result == BattleOutcome::win ? 12 : 0;
        e.money_gained = e.result == BattleOutcome::win ? 0.5 : 0;
        e.level = i / 500;
        e.exp = 100 + 8 * i;
        e.money = 10 + 0.37 * i;
        e.log = "2026-01-01_12-00-00.html";
        text += history_line(e);
    }
    return text;
}

struct HistoryWorld {
    TestWorld t;
    bool sound = false;  // every one of the 10,000 lines reads back
    HistoryWorld() {
        t.copy_shipped_game();
        t.user().name = "Ратибор";
        const fs::path folder = t.dir / "logs" / "Ратибор";
        fs::create_directories(folder);
        std::ofstream(folder / "history.tsv", std::ios::binary) << history_of(10000);
        const History h = read_battle_history(t.w(), "Ратибор");
        sound = h.entries.size() == 10000 && h.skipped == 0;
        t.w().battle.running = false;
    }
};

// The page as the player meets it: `cold` the first time after the start (the file is read
// and every line checked), otherwise as paging and filtering find it (the history in memory).
void BM_HistoryPage10000Battles(benchmark::State& state) {
    HistoryWorld h;
    if (!h.sound) state.SkipWithError("the history does not read back whole");
    const bool cold = state.range(0) == 1;
    const std::vector<std::string> args = state.range(1) == 0
                                              ? std::vector<std::string>{"1", "all", "all"}
                                              : std::vector<std::string>{"40", "armed", "loss"};
    size_t bytes = 0;
    for (auto _ : state) {
        if (cold) {
            // The history read before is let go outside the timing: at the first view there is
            // none.
            state.PauseTiming();
            h.t.w().history_cache.reset();
            state.ResumeTiming();
        }
        Command c{"moiboi", args, {}, {}};
        history_page(h.t.w(), c);
        bytes = c.page.size();
        benchmark::DoNotOptimize(c.page.data());
    }
    if (bytes < 20000) state.SkipWithError("the page was not built");
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024;
}
// {cold, filtered}: the first page of everything, and a later page of a filtered list.
BENCHMARK(BM_HistoryPage10000Battles)
    ->ArgNames({"cold", "filtered"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// The reading alone, from text in memory: most of the first view is this check of every line.
void BM_ParseHistory10000Lines(benchmark::State& state) {
    const std::string text = history_of(10000);
    for (auto _ : state) {
        History h = parse_history(text);
        if (h.entries.size() != 10000) state.SkipWithError("a line did not read back");
        benchmark::DoNotOptimize(h.entries.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseHistory10000Lines)->Unit(benchmark::kMillisecond);

// The end of a battle against one opponent adds its line to a history of 10,000 battles.
void BM_HistoryAppend(benchmark::State& state) {
    HistoryWorld h;
    World& w = h.t.w();
    w.players[2].name = "Велес";
    w.players[2].level = 3;
    w.battle.sides.roster_size = {1, 1};
    w.battle.sides.roster[0][0] = kUserSlot;
    w.battle.sides.roster[1][0] = 2;
    w.battle.sides.alive_count = {1, 0};
    w.battle.result.damage = "57";
    w.battle.result.experience = "12";
    w.battle.result.money = 0.5;
    w.battle.log_file = "logs/Ратибор/2026-01-01_12-00-00.html";
    const std::time_t when = 1767225600;
    for (auto _ : state)
        if (!append_battle_history(w, when)) state.SkipWithError("the line was not appended");
}
BENCHMARK(BM_HistoryAppend)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
