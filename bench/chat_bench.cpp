// The chat redraw on a long log. The log is never trimmed, so after ten hours of chatter (one
// line every 7 seconds, about 5,000 lines) every new line still redraws all of it.
#include <benchmark/benchmark.h>

#include "app/commands.h"
#include "app/timers.h"
#include "chat/chatter.h"
#include "chat/strip.h"
#include "test_world.h"

namespace rg {
namespace {

void fill_log(World& w, int lines) {
    w.chat.log.clear();
    for (int n = 0; n < lines; ++n) {
        w.play_time = static_cast<uint32_t>(n) * 7;
        // Every tenth line is the player's own, with spaces as the browser sends them.
        if (n % 10 == 0)
            w.chat.log.push_back(user_chat_line(w, "to%20[кто-то]%20привет,%20<b>как</b>%20дела?"));
        else
            chatter_tick(w);
    }
}

void BM_ChatRedraw(benchmark::State& state) {
    TestWorld t;
    t.copy_shipped_game();
    seed(t.w().rng, 2024);
    fill_log(t.w(), static_cast<int>(state.range(0)));
    size_t log_bytes = 0;
    for (const auto& l : t.w().chat.log) log_bytes += l.size() + 2;
    size_t page_bytes = 0;
    for (auto _ : state) {
        RouteResult r = route_chat(t.w(), "about:addmess");
        page_bytes = r.page.size();
        benchmark::DoNotOptimize(r.page.data());
    }
    state.counters["log_kB"] = static_cast<double>(log_bytes) / 1024.0;
    state.counters["page_kB"] = static_cast<double>(page_bytes) / 1024.0;
}
BENCHMARK(BM_ChatRedraw)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rg

BENCHMARK_MAIN();
