// The Windows program under Wine against the Linux program, on the same machine: the time from
// the start to the printed address, and a whole pane navigation (the command, then the view
// with a 20 KB page) over HTTP on one kept-alive connection. RISTGRAD_WINDOWS_BINARY names
// build/windows/ristgrad.exe (and WINEPREFIX the Wine prefix to run it in); without it only
// the Linux figures are taken. The first start under Wine (which sets the prefix up) happens
// before the timing.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <memory>

#include "../tests/web/game_process.h"
#include "test_world.h"

namespace {

struct Program {
    std::vector<std::string> prefix;
    std::string binary;
};

std::optional<Program> program(bool windows) {
    if (!windows) return Program{{}, RISTGRAD_BINARY};
    const char* exe = std::getenv("RISTGRAD_WINDOWS_BINARY");
    if (!exe || !*exe) return std::nullopt;
    return Program{{"wine"}, exe};
}

std::string page_of_20kb() {
    std::string page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1251\"></head><body><table width=100%>#obraz#";
    while (page.size() < 20 * 1024)
        page +=
            "<tr bgcolor=#C7C7C7><td><img src=\"#gpath#/green.gif\" width=12 height=11></td>"
            "<td><a href=\"about:nutrm\">Комната отдыха</a> — путь через площадь</td></tr>";
    return page + "</table></body></html>";
}

// One game folder per program, made once.
rg::TestWorld& folder(bool windows) {
    static auto make = [] {
        auto* t = new rg::TestWorld;
        t->copy_shipped_game();
        t->write_cp1251("strasch.txt", page_of_20kb());
        return t;
    };
    static rg::TestWorld* linux_folder = make();
    static rg::TestWorld* windows_folder = make();
    return windows ? *windows_folder : *linux_folder;
}

std::unique_ptr<rg::testing::GameProcess> start(bool windows, const Program& p) {
    return std::make_unique<rg::testing::GameProcess>(
        folder(windows).dir, std::vector<std::string>{"--seed", "1"}, p.prefix, p.binary);
}

void BM_StartToPrintedAddress(benchmark::State& state) {
    const bool windows = state.range(0) == 1;
    auto p = program(windows);
    if (!p) return state.SkipWithError("RISTGRAD_WINDOWS_BINARY is not set");
    start(windows, *p).reset();  // a first start sets up the prefix and the folder
    for (auto _ : state) {
        auto game = start(windows, *p);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToPrintedAddress)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_PaneNavigationWithView(benchmark::State& state) {
    const bool windows = state.range(0) == 1;
    auto p = program(windows);
    if (!p) return state.SkipWithError("RISTGRAD_WINDOWS_BINARY is not set");
    auto game = start(windows, *p);
    httplib::Client client("127.0.0.1", game->port());
    client.set_keep_alive(true);
    client.set_default_headers(
        {{"X-Ristgrad-Token", game->token()}, {"Host", game->host_header()}});
    for (auto _ : state) {
        auto r = client.Get("/p/wb/strasch");
        if (!r || r->status != 303) state.SkipWithError("the command was not answered 303");
        auto v = client.Get("/p/wb/");
        if (!v || v->status != 200 || v->body.size() < 20000)
            state.SkipWithError("the view did not carry the page");
    }
}
BENCHMARK(BM_PaneNavigationWithView)
    ->ArgName("windows")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
