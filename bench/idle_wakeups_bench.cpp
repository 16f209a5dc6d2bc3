// How often the idle game wakes: a character in town, no page open or one page open (its event
// stream), counted over 30 seconds from the threads' voluntary context switches in
// /proc/<pid>/task/*/status (each time a thread that waited wakes and waits again). The game
// thread (the main one) wakes for the game's own once-a-second timers; the figure that must stay
// at one a second or below is that of every other thread. RISTGRAD_WINDOWS_BINARY (with
// WINEPREFIX) adds the Windows program under Wine: its threads are Linux threads of the Wine
// process, counted the same way, and Wine's own processes (the wine server, the services of the
// prefix) beside them. RISTGRAD_IDLE_SECONDS shortens the count; RISTGRAD_IDLE_BINARY names
// another Linux program to count (an older build, for a figure before a change).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../tests/web/game_process.h"
#include "test_world.h"

namespace {

using namespace std::chrono_literals;

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.emplace_back(e->d_name);
        closedir(d);
    }
    return out;
}

// Voluntary switches of one thread.
long long switches(const std::string& status_path) {
    std::string s = read_text(status_path);
    auto at = s.find("\nvoluntary_ctxt_switches:");
    if (at == std::string::npos) return 0;
    return std::atoll(s.c_str() + at + 25);
}

// Per thread of a process: its switches (the main thread's under the key 0).
std::map<long, long long> thread_switches(long pid) {
    std::map<long, long long> out;
    std::string base = "/proc/" + std::to_string(pid) + "/task/";
    for (const std::string& t : entries(base)) {
        long tid = std::atol(t.c_str());
        out[tid == pid ? 0 : tid] = switches(base + t + "/status");
    }
    return out;
}

long long total(const std::map<long, long long>& m, bool main_only, bool others_only) {
    long long sum = 0;
    for (auto& [tid, n] : m)
        if ((!main_only || tid == 0) && (!others_only || tid != 0)) sum += n;
    return sum;
}

// The processor time a process has used, in clock ticks (user and system, /proc/<pid>/stat).
long long cpu_ticks(long pid) {
    std::string s = read_text("/proc/" + std::to_string(pid) + "/stat");
    auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(s.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // After the name: state (3), ... utime is field 14 and stime field 15 of the line.
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14) utime = std::atoll(field.c_str());
        if (i == 15) stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

// Processes whose name (comm) is one of `names`.
std::vector<long> processes_named(std::initializer_list<std::string_view> names) {
    std::vector<long> out;
    for (const std::string& p : entries("/proc")) {
        if (p.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string comm = read_text("/proc/" + p + "/comm");
        while (!comm.empty() && comm.back() == '\n') comm.pop_back();
        for (auto n : names)
            if (comm == n) out.push_back(std::atol(p.c_str()));
    }
    return out;
}

struct Program {
    std::vector<std::string> prefix;
    std::string binary;
    bool wine = false;
};

std::optional<Program> program(bool windows) {
    if (!windows) {
        const char* other = std::getenv("RISTGRAD_IDLE_BINARY");
        return Program{{}, other && *other ? other : RISTGRAD_BINARY, false};
    }
    const char* exe = std::getenv("RISTGRAD_WINDOWS_BINARY");
    if (!exe || !*exe) return std::nullopt;
    return Program{{"wine"}, exe, true};
}

std::chrono::seconds idle_time() {
    const char* s = std::getenv("RISTGRAD_IDLE_SECONDS");
    int n = s ? std::atoi(s) : 0;
    return std::chrono::seconds(n > 0 ? n : 30);
}

// A page's event stream, held open on a thread of its own.
class OpenPage {
  public:
    explicit OpenPage(const rg::testing::GameProcess& g) {
        thread_ = std::thread([this, port = g.port(), token = g.token(), host = g.host_header()] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(120, 0);
            c.Get("/events", {{"X-Ristgrad-Token", token}, {"Host", host}},
                  [this](const char*, size_t) { return !stop_; });
        });
    }
    ~OpenPage() {
        stop_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void post_ui(const rg::testing::GameProcess& g, const std::string& body) {
    httplib::Client c("127.0.0.1", g.port());
    c.set_read_timeout(30, 0);
    c.Post("/ui", {{"X-Ristgrad-Token", g.token()}, {"Host", g.host_header()}}, body,
           "application/json");
}

// The process that runs the game: the started one, or under Wine the one named after the
// program.
long game_pid(const rg::testing::GameProcess& g, const Program& p) {
    if (!p.wine) return g.pid();
    for (int i = 0; i < 100; ++i) {
        auto found = processes_named({"ristgrad.exe"});
        if (!found.empty()) return found.front();
        std::this_thread::sleep_for(100ms);
    }
    return -1;
}

void BM_IdleWakeups(benchmark::State& state) {
    const bool windows = state.range(0) == 1;
    const bool page_open = state.range(1) == 1;
    auto p = program(windows);
    if (!p) {
        state.SkipWithError("RISTGRAD_WINDOWS_BINARY names no Windows program");
        return;
    }
    rg::TestWorld folder;
    folder.copy_shipped_game();
    rg::testing::GameProcess g(folder.dir, {"--seed", "1"}, p->prefix, p->binary);
    const long pid = game_pid(g, *p);
    if (pid <= 0) {
        state.SkipWithError("the game's process was not found");
        return;
    }
    // A character in town, then the game left alone.
    post_ui(g, R"({"action":"vhod.new"})");
    post_ui(g, R"({"action":"regpl.create","name":"Сонный"})");
    std::unique_ptr<OpenPage> page;
    if (page_open) page = std::make_unique<OpenPage>(g);
    std::this_thread::sleep_for(3s);
    const auto seconds = idle_time();
    for (auto _ : state) {
        auto wine_before = std::map<long, long long>();
        auto wine_processes =
            p->wine
                ? processes_named({"wineserver", "wineserver64", "services.exe", "winedevice.exe",
                                   "explorer.exe", "plugplay.exe", "svchost.exe", "rpcss.exe"})
                : std::vector<long>{};
        for (long w : wine_processes) wine_before[w] = total(thread_switches(w), false, false);
        std::map<long, long long> wine_cpu_before;
        for (long w : wine_processes) wine_cpu_before[w] = cpu_ticks(w);
        const long long cpu_before = cpu_ticks(pid);
        auto before = thread_switches(pid);
        std::this_thread::sleep_for(seconds);
        auto after = thread_switches(pid);
        const long long cpu_after = cpu_ticks(pid);
        long long wine_cpu = 0;
        for (long w : wine_processes) {
            long long now = cpu_ticks(w);
            if (now >= wine_cpu_before[w] && wine_cpu_before[w] > 0)
                wine_cpu += now - wine_cpu_before[w];
        }
        const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
        long long wine = 0;
        for (long w : wine_processes) {
            // Only what ran the whole time counts (a server that ended meanwhile does not).
            long long now = total(thread_switches(w), false, false);
            if (now >= wine_before[w] && wine_before[w] > 0) wine += now - wine_before[w];
        }
        const double s = static_cast<double>(seconds.count());
        state.counters["game_thread_per_s"] =
            static_cast<double>(total(after, true, false) - total(before, true, false)) / s;
        state.counters["other_threads_per_s"] =
            static_cast<double>(total(after, false, true) - total(before, false, true)) / s;
        state.counters["threads"] = static_cast<double>(after.size());
        // The share of one processor the game used while idle, in per cent.
        state.counters["game_cpu_pct"] =
            100.0 * static_cast<double>(cpu_after - cpu_before) / tick / s;
        if (p->wine) {
            state.counters["wine_processes_per_s"] = static_cast<double>(wine) / s;
            state.counters["wine_cpu_pct"] = 100.0 * static_cast<double>(wine_cpu) / tick / s;
        }
    }
    page.reset();
}
BENCHMARK(BM_IdleWakeups)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"windows", "page"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
