// The game's own window, with a browser the test controls (tests/tools/stand_in_browser.cpp):
// how it is started, its close ending the game with the auto-save, the game's end closing it,
// and a browser that hands the address on leaving the game running.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host_fixture.h"
#include "system/app_window.h"
#include "web/second_start.h"

namespace rg {
namespace {

using testing::EventReader;
using testing::GameProcess;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool wait_file(const fs::path& p, std::chrono::milliseconds limit = 20s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(p)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// A game folder and the game started in it with the stand-in as its window's browser.
struct WindowedGame {
    TestWorld folder;
    std::unique_ptr<GameProcess> process;
    fs::path profile;
    std::string cookie;

    explicit WindowedGame(const char* mode = "") {
        setenv("RISTGRAD_STAND_IN", mode, 1);
        folder.copy_shipped_game();
        profile = folder.dir / "window";
        process = std::make_unique<GameProcess>(
            folder.dir,
            std::vector<std::string>{"--seed", "1", "--browser", RISTGRAD_STAND_IN_BROWSER},
            std::vector<std::string>{}, RISTGRAD_BINARY, true);
    }
    ~WindowedGame() { unsetenv("RISTGRAD_STAND_IN"); }
    GameProcess& p() { return *process; }

    // The window's page has connected: its session cookie is known.
    bool window_connected() {
        if (!wait_file(profile / "cookie")) return false;
        cookie = read_text(profile / "cookie");
        return !cookie.empty();
    }
    // A request of the window's page.
    int post(const std::string& body) {
        httplib::Client c("127.0.0.1", p().port());
        c.set_read_timeout(20, 0);
        auto r = c.Post("/ui", {{"Host", p().host_header()}, {"Cookie", cookie}}, body,
                        "application/json");
        return r ? r->status : -1;
    }
    void create_character(const std::string& name) {
        ASSERT_EQ(post(R"({"action":"vhod.new"})"), 204);
        ASSERT_EQ(post(json{{"action", "regpl.create"}, {"name", name}}.dump()), 204);
    }
    void tick_auto_save() {
        ASSERT_EQ(post(R"({"action":"menu.Nastoyki"})"), 204);
        ASSERT_EQ(post(R"({"action":"nastr.toggle","box":"avtosohr","checked":true})"), 204);
        ASSERT_EQ(post(R"({"action":"nastr.close"})"), 204);
    }
    // The user closes the window.
    void close_window() { std::ofstream(profile / "close") << "x"; }
};

TEST(GameWindow, TheBrowserOpensTheGameAsAnApplicationWindowOfTheGamesOwnProfile) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    std::string args = read_text(g.profile / "arguments");
    EXPECT_NE(args.find("--app=http://ristgrad-"), std::string::npos) << args;
    EXPECT_NE(
        args.find("--user-data-dir=" + (fs::canonical(g.folder.dir) / "window").string() + "\n"),
        std::string::npos)
        << args;
    EXPECT_NE(args.find("--window-size=1280,900\n"), std::string::npos) << args;
    EXPECT_NE(args.find("--no-first-run\n"), std::string::npos) << args;
    EXPECT_NE(args.find("--class=ristgrad\n"), std::string::npos) << args;
}

TEST(GameWindow, ClosingTheWindowEndsTheGameWithTheAutoSave) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    g.create_character("Оконный");
    g.tick_auto_save();
    const fs::path save = g.folder.dir / "Оконный.rgsav";
    ASSERT_FALSE(fs::exists(save));
    g.close_window();
    auto status = g.p().wait_exit(20s);
    ASSERT_TRUE(status) << "the game went on after its window closed";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_TRUE(fs::exists(save)) << "no auto-save when the window closed";
}

TEST(GameWindow, ClosingTheWindowWithoutAutoSaveWritesNoSave) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    g.create_character("Безсохр");
    g.close_window();
    ASSERT_TRUE(g.p().wait_exit(20s));
    EXPECT_FALSE(fs::exists(g.folder.dir / "Безсохр.rgsav"));
}

TEST(GameWindow, ThePageIsToldToAskOnlyWhileLeavingWouldLoseUnsavedPlay) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    g.create_character("Спросить");
    EventReader events(g.p());
    auto desk = events.wait_type("desk");
    ASSERT_TRUE(desk);
    EXPECT_EQ((*desk)["window"], true);
    EXPECT_EQ((*desk)["ask"], true) << "a new character never saved, auto-save off";
    size_t from = events.count();
    g.tick_auto_save();
    EXPECT_TRUE(events.wait_for(
        [](const json& e) { return e["type"] == "desk" && e["ask"] == false; }, 10s, from));
}

TEST(GameWindow, TheGamesOwnEndClosesItsWindow) {
    for (const char* mode : {"", "stubborn"}) {
        SCOPED_TRACE(mode);
        WindowedGame g(mode);
        ASSERT_TRUE(g.window_connected());
        g.create_character("Уходящий");
        g.tick_auto_save();
        ASSERT_EQ(g.post(R"({"action":"menu.vihod"})"), 204);
        auto status = g.p().wait_exit(20s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        EXPECT_TRUE(fs::exists(g.folder.dir / "Уходящий.rgsav"));
    }
}

TEST(GameWindow, ASecondStartIsShownTheWindow) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    EXPECT_EQ(ask_running_game_to_show(g.folder.dir), ShowAnswer::window);
}

TEST(GameWindow, ABrowserThatHandsTheAddressOnLeavesTheGameRunning) {
    WindowedGame g("handoff");
    ASSERT_TRUE(wait_file(g.profile / "arguments"));
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(g.p().ended()) << "a window that never showed the game ended it";
    // The game plays on: a page can still come.
    EXPECT_EQ(testing::raw_status(g.p().port(), testing::raw_get(g.p(), "/ping")), 204);
}

}  // namespace
}  // namespace rg

namespace rg {
namespace {

// The system's own process list: the process started with `marker` among its arguments.
std::optional<pid_t> process_with_argument(const std::string& marker) {
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string args = read_text(e.path() / "cmdline");
        std::replace(args.begin(), args.end(), '\0', '\n');
        if (args.find("\n" + marker + "\n") != std::string::npos) return std::stoi(name);
    }
    return std::nullopt;
}

bool log_says(const fs::path& log, const std::string& line, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (read_text(log).find(line) == std::string::npos) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Debian's chromium as the game's window (without a screen: its headless mode, which still
// runs an application window's page); the end of its process is the window's close.
TEST(GameWindow, ARealChromiumWindowShowsTheGameAndItsEndEndsTheGame) {
    auto chromium = find_program("chromium");
    if (!chromium) GTEST_SKIP() << "no chromium on PATH";
    TestWorld folder;
    folder.copy_shipped_game();
    const fs::path wrapper = folder.dir / "window-browser.sh";
    {
        std::ofstream out(wrapper);
        out << "#!/bin/sh\nexec " << *chromium << " --headless=new"
            << (::geteuid() == 0 ? " --no-sandbox" : "") << " \"$@\"\n";
    }
    fs::permissions(wrapper, fs::perms::owner_all);
    const fs::path log = folder.dir / "game.log";
    GameProcess g(folder.dir, {"--seed", "1", "--browser", wrapper.string()}, {}, RISTGRAD_BINARY,
                  true, log);
    ASSERT_TRUE(log_says(log, "the game's window shows the game", 60s)) << read_text(log);
    const std::string profile =
        "--user-data-dir=" + (fs::canonical(folder.dir) / "window").string();
    auto browser = process_with_argument(profile);
    ASSERT_TRUE(browser) << "no browser with the game's profile";
    EXPECT_FALSE(g.ended());
    ::kill(*browser, SIGTERM);
    auto status = g.wait_exit(30s);
    ASSERT_TRUE(status) << "the game went on after its window's browser ended";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_NE(read_text(log).find("the game's window was closed"), std::string::npos)
        << read_text(log);
}

}  // namespace
}  // namespace rg
