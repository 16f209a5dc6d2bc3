// The real game under attack and under load on the loopback: floods of headers and bodies, slow
// clients, thousands of random navigations from parallel clients, and saves interrupted by the
// system (a kill, a file-size limit, a folder that cannot be written).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "app/startup.h"
#include "system/files.h"
#include "character/inventory.h"
#include "host_load.h"
#include "items/catalogue.h"
#include "storage/savefile.h"

namespace rg {
namespace {

using testing::BoxAnswerer;
using testing::EventReader;
using testing::Game;
using testing::GameProcess;
using testing::raw_status;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr size_t kMB = 1024;  // in KB, the unit of rss_kb

// Freed memory goes back at once, so that what the game holds can be read from its RSS.
struct ReturnedMemory {
    ReturnedMemory() {
        setenv("ASAN_OPTIONS",
               "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:"
               "allocator_release_to_os_interval_ms=100:detect_leaks=0",
               1);
    }
};

std::string request_with(const GameProcess& g, int filler_headers, size_t filler_size) {
    std::string r = "GET /ping HTTP/1.1\r\nHost: " + g.host_header() +
                    "\r\nX-Ristgrad-Token: " + g.token() + "\r\n";
    for (int i = 0; i < filler_headers; ++i)
        r += "X-Filler-" + std::to_string(i) + ": " + std::string(filler_size, 'f') + "\r\n";
    return r + "\r\n";
}

void start_playing(Game& g, EventReader& events) {
    ASSERT_TRUE(events.wait_type("window"));
    ASSERT_EQ(g.post("/ui", R"({"action":"vhod.new"})"), 204);
    ASSERT_EQ(g.post("/ui", R"({"action":"regpl.create","name":"Нагрузка"})"), 204);
    ASSERT_TRUE(events.wait_for(
        [](const json& e) { return e["type"] == "navigate" && e["pane"] == "wb"; }));
}

TEST(HostFloods, HeadersOverTheLimitsAreRefusedBeforeTheyAreKept) {
    ReturnedMemory returned;
    Game g;
    const int port = g.p().port();
    // 100 headers in all and 16 KB of them pass; one more header, or more bytes, do not.
    EXPECT_EQ(raw_status(port, request_with(g.p(), 98, 10)), 204);
    EXPECT_EQ(raw_status(port, request_with(g.p(), 99, 10)), 431);
    EXPECT_EQ(raw_status(port, request_with(g.p(), 2, 7900)), 204);
    EXPECT_EQ(raw_status(port, request_with(g.p(), 3, 7000)), 431);
    // Two Host headers: which one names the game is unclear.
    EXPECT_EQ(raw_status(port, "GET /ping HTTP/1.1\r\nHost: " + g.p().host_header() +
                                   "\r\nHost: " + g.p().host_header() +
                                   "\r\nX-Ristgrad-Token: " + g.p().token() + "\r\n\r\n"),
              400);

    ASSERT_EQ(g.get("/ping"), 204);
    const size_t before = testing::rss_kb(g.p().pid());
    for (int status : testing::header_flood(port, 4, 50u << 20))
        EXPECT_TRUE(status == 431 || status == 0) << status;
    const size_t after = testing::rss_kb(g.p().pid());
    EXPECT_LT(after, before + 5 * kMB) << before << " KB before, " << after << " KB after";
    EXPECT_EQ(g.get("/ping"), 204);
}

TEST(HostFloods, ChunkedBodiesAreRefusedWhateverTheirSize) {
    ReturnedMemory returned;
    Game g;
    ASSERT_EQ(g.get("/ping"), 204);
    const size_t before = testing::rss_kb(g.p().pid());
    for (int status : testing::chunked_flood(g.p(), 10, 10u << 20))
        EXPECT_TRUE(status == 411 || status == 0) << status;
    const size_t after = testing::rss_kb(g.p().pid());
    EXPECT_LT(after, before + 5 * kMB) << before << " KB before, " << after << " KB after";
    // Without the token the refusal says no more than that.
    EXPECT_EQ(raw_status(g.p().port(), "POST /ui HTTP/1.1\r\nHost: " + g.p().host_header() +
                                           "\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"),
              403);
    EXPECT_EQ(g.post("/ui", R"({"action":"test.nothing"})"), 204);
}

TEST(HostFloods, SlowClientsHoldNoWorkerAndAreDroppedInTime) {
    Game g;
    EventReader events(g.p());
    ASSERT_TRUE(events.wait_type("caption"));
    testing::SlowClients slow(g.p(), 200);
    ASSERT_EQ(slow.open(), 200);
    // The game's own tab is answered while every slow client is still connected.
    auto c = g.client();
    c->set_keep_alive(true);
    for (int i = 0; i < 50; ++i) {
        auto r = c->Get("/p/wb/");
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->status, 200);
    }
    EXPECT_GT(slow.open(), 0);
    // A request must arrive whole within a few seconds; the slow ones are closed unanswered.
    auto until = std::chrono::steady_clock::now() + 30s;
    while (slow.open() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(slow.open(), 0);
    EXPECT_EQ(g.get("/ping"), 204);
}

// Runs the load of 8 clients with the game playing and its boxes answered, and checks that the
// game comes out of it as it went in.
void load_leaves_the_game_as_it_was(bool with_floods) {
    ReturnedMemory returned;
    Game g;
    EventReader first(g.p());
    start_playing(g, first);
    EventReader second(g.p());
    ASSERT_TRUE(second.wait_type("caption"));
    BoxAnswerer answerer(g.p(), second);
    // A first round fills what the game keeps by design (templates read, pages of the panes).
    testing::navigation_load(g.p(), 8, 2000, 1);
    ASSERT_EQ(g.get("/ping"), 204);
    const pid_t pid = g.p().pid();
    const size_t fds_before = testing::fd_count(pid);
    const size_t rss_before = testing::rss_kb(pid);

    std::vector<std::thread> floods;
    std::unique_ptr<testing::SlowClients> slow;
    if (with_floods) {
        slow = std::make_unique<testing::SlowClients>(g.p(), 100);
        floods.emplace_back([&] { testing::header_flood(g.p().port(), 4, 50u << 20); });
        floods.emplace_back([&] { testing::chunked_flood(g.p(), 10, 10u << 20); });
    }
    const int total = with_floods ? 5000 : 20000;
    testing::LoadResult r = testing::navigation_load(g.p(), 8, total, 42);
    for (auto& t : floods) t.join();
    slow.reset();

    EXPECT_EQ(r.ms.size(), static_cast<size_t>(total));
    EXPECT_EQ(r.failed, 0);
    EXPECT_LT(r.ms.back(), 2000.0) << "p99 " << r.percentile(0.99) << " ms";
    EXPECT_EQ(g.get("/ping"), 204);
    EXPECT_FALSE(g.p().ended());
    // Connections the clients closed are closed by the game too.
    auto until = std::chrono::steady_clock::now() + 20s;
    while (testing::fd_count(pid) > fds_before && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_LE(testing::fd_count(pid), fds_before);
    // The chat the load typed into stays (it is never trimmed); nothing else may pile up.
    EXPECT_LT(testing::rss_kb(pid), rss_before + 16 * kMB);
}

TEST(HostLoad, TwentyThousandRandomNavigationsLeaveTheGameAsItWas) {
    load_leaves_the_game_as_it_was(false);
}

TEST(HostLoad, TheSameBesideFloodsOfHeadersBodiesAndSlowClients) {
    load_leaves_the_game_as_it_was(true);
}

// A game folder with the save of "Стойкий", a character who owns forty items, written by the
// game's own code; the same World reads the folder's save afterwards.
struct SavedGame {
    TestWorld folder;
    SavedGame() {
        folder.copy_shipped_game();
        start_up(folder.w(), folder.dir.string(), 0);
        player& u = folder.user();
        u.name = "Стойкий";
        for (int i = 1; i <= 40; ++i)
            add_item(folder.w(), u, folder.w().catalogue[static_cast<size_t>(i)]);
        EXPECT_TRUE(save_game(folder.w(), "Стойкий.rgsav"));
    }
    std::string bytes() const {
        std::string b;
        read_file_bytes((folder.dir / "Стойкий.rgsav").string(), b);
        return b;
    }
    // Empty when the save loads as the character it was; the reason otherwise.
    std::string load_problem() {
        player c;
        uint32_t play_time = 0;
        FileResult r = read_save(folder.w(), "Стойкий.rgsav", c, play_time);
        if (!r) return r.message;
        if (c.name != "Стойкий" || c.inv_count != folder.user().inv_count)
            return "another character: " + c.name + " with " + std::to_string(c.inv_count);
        return {};
    }
};

// Logs in as "Стойкий" and asks for a save; the answer of the request is not waited for.
int ask_for_save(GameProcess& g, EventReader& events) {
    std::string login = json{{"action", "vhod.enter"}, {"name", "Стойкий"}}.dump();
    std::string save = json{{"action", "menu.Save"}}.dump();
    auto post = [&](const std::string& body) {
        return "POST /ui HTTP/1.1\r\nHost: " + g.host_header() +
               "\r\nX-Ristgrad-Token: " + g.token() +
               "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    EXPECT_TRUE(events.wait_type("window"));
    EXPECT_EQ(raw_status(g.port(), post(login)), 204);
    EXPECT_TRUE(events.wait_for(
        [](const json& e) { return e["type"] == "navigate" && e["pane"] == "wb"; }));
    int fd = testing::connect_loopback(g.port());
    testing::send_all(fd, post(save));
    return fd;
}

TEST(HostFaults, ASaveKilledAtAnyMomentLeavesASaveThatLoads) {
    SavedGame saved;
    std::mt19937 gen(3);
    for (int round = 0; round < 12; ++round) {
        GameProcess g(saved.folder.dir);
        EventReader events(g);
        int fd = ask_for_save(g, events);
        std::this_thread::sleep_for(std::chrono::microseconds(gen() % 30000));
        kill(g.pid(), SIGKILL);
        g.wait_exit(10s);
        close(fd);
        EXPECT_EQ(saved.load_problem(), "") << "round " << round;
    }
}

TEST(HostFaults, ASaveOverTheFileSizeLimitReportsItAndKeepsTheOldFile) {
    SavedGame saved;
    const std::string old = saved.bytes();
    ASSERT_GT(old.size(), 2000u);
    const std::string limit = "--fsize=" + std::to_string(old.size() / 2);
    GameProcess g(saved.folder.dir, {"--seed", "1"}, {"prlimit", limit, "--"});
    EventReader events(g);
    int fd = ask_for_save(g, events);
    auto box = events.wait_type("box");
    close(fd);
    ASSERT_TRUE(box);
    EXPECT_EQ((*box)["text"],
              "Не удалось сохранить игру в файл \"Стойкий.rgsav\": файл больше, чем система "
              "разрешает записать. Прежнее сохранение не тронуто.");
    EXPECT_FALSE(g.ended());
    EXPECT_EQ(saved.bytes(), old);
    EXPECT_EQ(saved.load_problem(), "");
}

TEST(HostFaults, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    SavedGame saved;
    const std::string old = saved.bytes();
    // The game runs as a user who may not write the folder (root may write any folder).
    std::vector<std::string> prefix;
    if (geteuid() == 0)
        prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    std::filesystem::permissions(saved.folder.dir, std::filesystem::perms(0555));
    struct Restore {
        std::filesystem::path dir;
        ~Restore() { std::filesystem::permissions(dir, std::filesystem::perms(0755)); }
    } restore{saved.folder.dir};

    GameProcess g(saved.folder.dir, {"--seed", "1"}, prefix);
    EventReader events(g);
    int fd = ask_for_save(g, events);
    auto box = events.wait_type("box");
    close(fd);
    ASSERT_TRUE(box);
    EXPECT_EQ((*box)["text"],
              "Не удалось сохранить игру в файл \"Стойкий.rgsav\": нет права записи в папку "
              "игры. Прежнее сохранение не тронуто.");
    EXPECT_EQ(saved.bytes(), old);
    // The box answered, the game plays on.
    httplib::Client c("127.0.0.1", g.port());
    c.set_default_headers({{"X-Ristgrad-Token", g.token()}, {"Host", g.host_header()}});
    auto answered =
        c.Post("/answer", json{{"id", (*box)["id"]}, {"value", true}}.dump(), "application/json");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 204);
    auto page = c.Get("/p/wb/invent=1;");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 303);
    EXPECT_FALSE(g.ended());
}

}  // namespace
}  // namespace rg
