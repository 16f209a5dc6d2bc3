// The battle page: building it in the middle of a 99 against 99 battle and its end view (which
// also keeps the log); keeping a finished battle's log as a page of the game folder, with an
// empty log folder and with 1,000 logs of the same character already kept: the time must not
// grow with the folder (nothing is listed; only the one new name is looked up).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "combat/battle_log_file.h"
#include "combat/battle_page.h"
#include "combat/setup.h"
#include "pages/command.h"
#include "test_world.h"

namespace rg {
namespace {

namespace fs = std::filesystem;

// A log of about the size the battle page keeps (a little over 5,500 characters).
std::string sample_log() {
    std::string log;
    while (log.size() < 11000)
        log +=
            "<font class=date>12:34</font> <font class=B2>Велес</font> нанес <font "
            "class=B1>Ратибор</font> удар в грудь. <Font Color=#006699><b>-4</b></font> "
            "[40/60] <br>\n\r<script>dv ()</script>";
    return log;
}

void BM_KeepBattleLog(benchmark::State& state) {
    TestWorld t;
    t.user().name = "Ратибор";
    t.w().battle.log = sample_log();
    const std::time_t base = 1767225600;
    for (int64_t i = 0; i < state.range(0); ++i)
        if (!keep_battle_log(t.w(), base - 86400 - i)) state.SkipWithError("could not prepare");
    for (auto _ : state) {
        auto kept = keep_battle_log(t.w(), base);
        if (!kept) state.SkipWithError("the log was not kept");
        state.PauseTiming();
        fs::remove(t.dir / *kept);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeepBattleLog)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 99 against 99 battle just begun, with a full log.
void begin_big_battle(World& w) {
    Command c;
    c.args = {"99", "99", "6", "6", ""};
    w.battle.running = false;
    w.user().team = 0;
    start_battle(w, c);
    w.battle.log = sample_log();
}

void BM_BattlePage99Against99(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    begin_big_battle(w);
    std::string page;
    build_battle_page(w, page);  // the templates are read once
    for (auto _ : state) {
        build_battle_page(w, page);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_BattlePage99Against99)->Unit(benchmark::kMicrosecond);

// The first end view of a battle: the log kept as a file, the chat notice, the page. The
// battle had as many entries as a 99 against 99 battle fought by the timer gets (about 900).
void BM_EndOfBattleView(benchmark::State& state) {
    StartedWorld s;
    World& w = *s.world;
    const std::string entry = sample_log().substr(0, 400);
    for (auto _ : state) {
        state.PauseTiming();
        begin_big_battle(w);
        w.battle.log_entries.assign(900, entry);
        w.battle.sides.alive_count[1] = 0;
        std::string page;
        state.ResumeTiming();
        build_battle_page(w, page);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_EndOfBattleView)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
