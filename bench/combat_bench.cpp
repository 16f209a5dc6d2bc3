// Figures of the battle engine: one exchange of two armed level-15 fighters, a 99 against 99
// group battle fought to its end by the battle timer alone with the battle page built after
// every tick, the same battle run to its end at once by the onlooker's button, and the balance
// table of all 22 levels on two cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "character/derived.h"
#include "combat/battle_page.h"
#include "combat/battle_timer.h"
#include "combat/exchange.h"
#include "combat/opponents.h"
#include "combat/setup.h"
#include "items/keys.h"
#include "test_world.h"
#include "world/timer.h"

namespace rg {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Two armed level-15 fighters of the last kit in slots 1 and 2, each striking two zones.
void BM_ExchangeOfTwoArmedLevel15Fighters(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    w.battle.armed = true;
    w.players[1] = generate_character(w, 15, 233, "Ратибор");
    w.players[2] = generate_character(w, 15, 232, "Велес");
    w.players[1].team = 1;
    w.players[2].team = 2;
    int worn = 0;
    for (uint16_t e : w.players[1].equip) worn += e != 0;
    state.counters["worn"] = worn;
    for (auto _ : state) {
        w.players[1].hp = w.players[2].hp = 1000;
        std::string text = exchange(w, {1, 2}, {"13", "25"}, {"234", "451"});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExchangeOfTwoArmedLevel15Fighters)->Unit(benchmark::kMicrosecond);

// The user falls at once (0 health), so only the timer moves the battle: every tick runs one
// exchange and the battle page is built after it, as the pane would show it.
void BM_GroupBattle99Against99ByTimer(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    // The first page reads its template from disk, the end view also keeps the battle log as a
    // file: both are counted apart from the pages in between.
    double slowest_page_ms = 0, first_page_ms = 0, end_page_ms = 0;
    double ticks = 0, setup_ms = 0, tick_ms = 0, pages_over_2ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const player user = w.user();
        auto start = Clock::now();
        Command c;
        c.args = {"99", "99", "6", "6", ""};
        w.battle.running = false;
        w.user().team = 0;
        start_battle(w, c);
        w.user().hp = 0;
        setup_ms += ms_since(start);
        state.ResumeTiming();
        int n = 0;
        double this_ticks_ms = 0;
        while (w.battle.sides.alive_count[0] > 0 && w.battle.sides.alive_count[1] > 0 &&
               n < 100000) {
            const auto t0 = Clock::now();
            battle_timer_tick(w);
            this_ticks_ms += ms_since(t0);
            const auto p0 = Clock::now();
            std::string page;
            build_battle_page(w, page);
            const double page_ms = ms_since(p0);
            benchmark::DoNotOptimize(page);
            if (n == 0)
                first_page_ms = std::max(first_page_ms, page_ms);
            else if (w.battle.sides.alive_count[0] == 0 || w.battle.sides.alive_count[1] == 0)
                end_page_ms = std::max(end_page_ms, page_ms);
            else
                slowest_page_ms = std::max(slowest_page_ms, page_ms);
            pages_over_2ms += page_ms > 2;
            ++n;
        }
        state.PauseTiming();
        ticks += n;
        tick_ms += this_ticks_ms;
        w.players[1] = user;
        w.battle.running = false;
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ticks"] = ticks / runs;
    state.counters["ticks_ms"] = tick_ms / runs;
    state.counters["setup_ms"] = setup_ms / runs;
    state.counters["slowest_page_ms"] = slowest_page_ms;
    state.counters["first_page_ms"] = first_page_ms;
    state.counters["end_page_ms"] = end_page_ms;
    state.counters["pages_over_2ms"] = pages_over_2ms / runs;
}
BENCHMARK(BM_GroupBattle99Against99ByTimer)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same battle hurried by the onlooker's "Досмотреть бой сразу": every remaining tick of the
// battle timer at once in one command, then the end view.
void BM_GroupBattle99Against99AtOnce(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    double exchanges = 0, command_ms = 0, end_page_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const player user = w.user();
        Command start;
        start.args = {"99", "99", "6", "6", ""};
        w.battle.running = false;
        w.user().team = 0;
        start_battle(w, start);
        w.user().hp = 0;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        Command c;
        watch_to_the_end(w, c);
        command_ms += ms_since(t0);
        state.PauseTiming();
        exchanges += static_cast<double>(w.battle.log_entries.size());
        state.ResumeTiming();
        const auto p0 = Clock::now();
        std::string page;
        build_battle_page(w, page);
        end_page_ms += ms_since(p0);
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        w.players[1] = user;
        w.battle.running = false;
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["log_entries"] = exchanges / runs;
    state.counters["command_ms"] = command_ms / runs;
    state.counters["end_page_ms"] = end_page_ms / runs;
}
BENCHMARK(BM_GroupBattle99Against99AtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

// The balance program as it is run: all 22 levels, 1000 battles each, on two cores.
void BM_BalanceTableOnTwoCores(benchmark::State& state) {
    const std::string command = std::string("taskset -c 0,1 ") + RISTGRAD_BALANCE + " " +
                                RISTGRAD_GAME_STAGE + " >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("the balance program failed");
    }
}
BENCHMARK(BM_BalanceTableOnTwoCores)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
