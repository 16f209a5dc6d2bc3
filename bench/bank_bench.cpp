// Opening the bank's account page with the shipped templates: a login checks the password
// against its verifier (one Argon2id verification at interactive limits); the refresh of the
// page while logged in checks nothing and shows what the page itself costs.
#include <benchmark/benchmark.h>

#include <string>

#include "app/commands.h"
#include "base/text.h"
#include "test_world.h"
#include "world/world.h"

namespace {

struct OpenAccount {
    rg::StartedWorld s;
    std::string number;
    OpenAccount() {
        rg::World& w = *s.world;
        w.user().credits = 100;
        rg::navigate_fully(w, rg::Pane::wb, "about:bankotkrit");
        number = rg::itos(w.user().bank[1].schet);
        rg::navigate_fully(w, rg::Pane::wb, "about:bankotkritie=пароль%20банка;");
    }
};

void BM_BankLoginWithPassword(benchmark::State& state) {
    OpenAccount a;
    rg::World& w = *a.s.world;
    const std::string url = "about:bankvhod=" + a.number + ";пароль%20банка;";
    for (auto _ : state) {
        rg::RouteResult r = rg::route_main(w, url);
        if (!w.bank_visit.logged_in) state.SkipWithError("the login failed");
        benchmark::DoNotOptimize(r.page.data());
    }
}
BENCHMARK(BM_BankLoginWithPassword)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BankAccountPageRefresh(benchmark::State& state) {
    OpenAccount a;
    rg::World& w = *a.s.world;
    rg::route_main(w, "about:bankvhod=" + a.number + ";пароль%20банка;");
    const std::string url = "about:bankvhod=" + a.number + ";";
    for (auto _ : state) {
        rg::RouteResult r = rg::route_main(w, url);
        benchmark::DoNotOptimize(r.page.data());
    }
}
BENCHMARK(BM_BankAccountPageRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
