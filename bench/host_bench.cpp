// The host under floods and load, against the real program on the loopback: resident memory
// before and after the floods of headers and of chunked bodies, the time the player's own tab
// waits for a pane while 200 slow clients are connected, and the spread of navigation times
// when 8 clients send 20,000 random navigations. Each figure is a counter of its benchmark
// (KB and milliseconds); one iteration each, since every iteration is a whole experiment.
#include <benchmark/benchmark.h>

#include "../tests/web/host_load.h"

namespace {

using rg::testing::Game;

void memory_counters(benchmark::State& state, size_t before, size_t after) {
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(after);
    state.counters["rss_growth_kb"] = static_cast<double>(after) - static_cast<double>(before);
}

void BM_HeaderFlood4x50MB(benchmark::State& state) {
    Game g;
    g.get("/ping");
    size_t before = rg::testing::rss_kb(g.p().pid());
    for (auto _ : state) rg::testing::header_flood(g.p().port(), 4, 50u << 20);
    memory_counters(state, before, rg::testing::rss_kb(g.p().pid()));
}
BENCHMARK(BM_HeaderFlood4x50MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChunkedFlood10x10MB(benchmark::State& state) {
    Game g;
    g.get("/ping");
    size_t before = rg::testing::rss_kb(g.p().pid());
    for (auto _ : state) rg::testing::chunked_flood(g.p(), 10, 10u << 20);
    memory_counters(state, before, rg::testing::rss_kb(g.p().pid()));
}
BENCHMARK(BM_ChunkedFlood10x10MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void time_counters(benchmark::State& state, const rg::testing::LoadResult& r) {
    state.counters["median_ms"] = r.percentile(0.5);
    state.counters["p99_ms"] = r.percentile(0.99);
    state.counters["max_ms"] = r.ms.empty() ? 0 : r.ms.back();
    state.counters["requests"] = static_cast<double>(r.ms.size());
    state.counters["failed"] = r.failed;
}

// The tab's own requests, one after the other on its kept-alive connection: the pane's view and
// a pane navigation.
void BM_OwnTabWith200SlowClients(benchmark::State& state) {
    Game g;
    rg::testing::EventReader events(g.p());
    events.wait_type("caption");
    rg::testing::LoadResult r;
    for (auto _ : state) {
        rg::testing::SlowClients slow(g.p(), 200);
        auto c = g.client();
        c->set_keep_alive(true);
        for (int i = 0; i < 400; ++i) {
            auto start = std::chrono::steady_clock::now();
            auto res = c->Get(i % 2 == 0 ? "/p/wb/" : "/p/wb/zz");
            r.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            if (!res) ++r.failed;
        }
        state.counters["slow_still_open"] = slow.open();
    }
    std::sort(r.ms.begin(), r.ms.end());
    time_counters(state, r);
}
BENCHMARK(BM_OwnTabWith200SlowClients)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Load8Clients20000Navigations(benchmark::State& state) {
    Game g;
    rg::testing::EventReader events(g.p());
    events.wait_type("window");
    g.post("/ui", R"({"action":"vhod.new"})");
    g.post("/ui", R"({"action":"regpl.create","name":"Нагрузка"})");
    events.wait_for([](const nlohmann::json& e) { return e["type"] == "navigate"; });
    rg::testing::BoxAnswerer answerer(g.p(), events);
    rg::testing::LoadResult r;
    for (auto _ : state) r = rg::testing::navigation_load(g.p(), 8, 20000, 42);
    time_counters(state, r);
}
BENCHMARK(BM_Load8Clients20000Navigations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
