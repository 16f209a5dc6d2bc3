// What one command costs: the router and the template fill of a 20 KB page in the engine, the
// rewrite of the page's links for its pane, and a whole pane navigation over HTTP on the
// loopback against the real program.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../tests/web/game_process.h"
#include "app/commands.h"
#include "test_world.h"
#include "web/pane_url.h"

namespace {

// A location page of about 20 KB: a table of links and pictures with the placeholders a real
// page has.
std::string big_template() {
    std::string page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1251\"><link rel=stylesheet href=\"styles/game.css\"></head><body>"
        "<table width=100%>#obraz#";
    while (page.size() < 20 * 1024) {
        page +=
            "<tr bgcolor=#C7C7C7><td><img src=\"#gpath#/green.gif\" width=12 height=11></td>"
            "<td><a href=\"about:nutrm\">Комната отдыха</a> — путь через площадь, "
            "время #min#:#sec#</td><td><input type=button value=\"Идти\" "
            "onclick=\"location.href='about:vokz'\"></td></tr>";
    }
    return page + "</table></body></html>";
}

void BM_RouteAndFill20KbPage(benchmark::State& state) {
    rg::TestWorld t;
    std::string tpl = big_template();
    t.write_cp1251("strasch.txt", tpl);
    t.write_cp1251("settings.set", "checked=0-0-0");
    for (auto _ : state) {
        rg::RouteResult r = rg::route_main(t.w(), "about:strasch");
        benchmark::DoNotOptimize(r.page.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(tpl.size()));
}
BENCHMARK(BM_RouteAndFill20KbPage)->Unit(benchmark::kMicrosecond);

void BM_RewriteLinksOf20KbPage(benchmark::State& state) {
    std::string page = big_template();
    for (auto _ : state) {
        std::string out = rg::rewrite_about_urls(page, "wb");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RewriteLinksOf20KbPage)->Unit(benchmark::kMicrosecond);

struct Served {
    rg::TestWorld folder;
    std::unique_ptr<rg::testing::GameProcess> game;
    std::unique_ptr<httplib::Client> client;
    Served() {
        folder.copy_shipped_game();
        folder.write_cp1251("strasch.txt", big_template());
        game = std::make_unique<rg::testing::GameProcess>(folder.dir);
        client = std::make_unique<httplib::Client>("127.0.0.1", game->port());
        client->set_keep_alive(true);
        client->set_default_headers(
            {{"X-Ristgrad-Token", game->token()}, {"Host", game->host_header()}});
    }
};

// The command request alone (answered 303 to the pane's view) and the whole navigation as a
// browser makes it (the command, then the view with the 20 KB page), on one kept-alive
// connection; the reported figure is the median of the repetitions.
void navigation(benchmark::State& state, bool with_view) {
    static Served served;
    for (auto _ : state) {
        auto r = served.client->Get("/p/wb/strasch");
        if (!r || r->status != 303) state.SkipWithError("the command was not answered 303");
        if (with_view) {
            auto v = served.client->Get("/p/wb/");
            if (!v || v->status != 200 || v->body.size() < 20000)
                state.SkipWithError("the view did not carry the page");
        }
    }
}
void BM_PaneCommandOverHttp(benchmark::State& state) {
    navigation(state, false);
}
void BM_PaneNavigationWithViewOverHttp(benchmark::State& state) {
    navigation(state, true);
}
BENCHMARK(BM_PaneCommandOverHttp)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PaneNavigationWithViewOverHttp)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
