// The game's own window, with a browser the test controls (tests/tools/stand_in_browser.cpp):
// how it is started, its close ending the game with the auto-save, the game's end closing it,
// and a browser that hands the address on leaving the game running.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "event_stream.h"
#include "host_fixture.h"
#include "system/app_window.h"
#include "web/second_start.h"

namespace rg {
namespace {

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
            std::vector<std::string>{}, RISTGRAD_BINARY, fs::path(), true);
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
    // The window opens a page of the user's own that leads to the game: the key is on no
    // command line.
    EXPECT_NE(args.find("--app=file:///"), std::string::npos) << args;
    EXPECT_EQ(args.find("?t="), std::string::npos) << args;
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
    // What the window's page heard, in order: the last word on the leave question.
    auto last_desk = [&](const json& wanted) {
        auto until = std::chrono::steady_clock::now() + 10s;
        std::optional<json> last;
        while (std::chrono::steady_clock::now() < until) {
            last.reset();
            for (const json& e : parse_events(read_text(g.profile / "events")))
                if (e["type"] == "desk") last = e;
            if (last == wanted) return true;
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "the page last heard " << (last ? last->dump() : "nothing");
        return false;
    };
    g.create_character("Спросить");
    // A new character never saved, and no auto-save: closing would lose it.
    EXPECT_TRUE(last_desk({{"type", "desk"}, {"window", true}, {"ask", true}}));
    g.tick_auto_save();
    EXPECT_TRUE(last_desk({{"type", "desk"}, {"window", true}, {"ask", false}}));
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

TEST(GameWindow, ASecondStartOnTheSameFolderBringsTheWindowForwardAndEnds) {
    WindowedGame g;
    ASSERT_TRUE(g.window_connected());
    const testing::Ended second = testing::run_to_end(
        g.folder.dir, {"--seed", "1", "--browser", RISTGRAD_STAND_IN_BROWSER}, 30s, true);
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.err;
    EXPECT_NE(second.err.find("the game is already running in"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("its window was brought to the front"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out, "") << "the second start served a game of its own";
    EXPECT_EQ(read_text(g.profile / "starts"), "started\n") << "a second window was started";
    // The window's page was asked to come forward, and the first game plays on.
    auto until = std::chrono::steady_clock::now() + 10s;
    while (read_text(g.profile / "events").find(R"("type":"raise")") == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    EXPECT_NE(read_text(g.profile / "events").find(R"("type":"raise")"), std::string::npos);
    EXPECT_FALSE(g.p().ended());
}

// The default browser is the stand-in (xdg-open hands a page to $BROWSER where no desktop
// names a browser of its own); its tabs are folders of their own.
struct StandInDefaultBrowser {
    fs::path tabs;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    explicit StandInDefaultBrowser(const fs::path& dir) : tabs(dir) {
        fs::create_directories(tabs);
        set("BROWSER", RISTGRAD_STAND_IN_BROWSER);
        set("RISTGRAD_STAND_IN_TABS", tabs.string());
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                              "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            set(v, std::nullopt);
    }
    ~StandInDefaultBrowser() {
        // Every tab is closed (a replaced one would stay open, as a real tab shows its notice).
        std::error_code ec;
        for (const auto& tab : fs::directory_iterator(tabs, ec))
            std::ofstream(tab.path() / "close") << "x";
        for (const auto& tab : fs::directory_iterator(tabs, ec))
            wait_file(tab.path() / "closed", 5s);
        fs::remove_all(tabs, ec);
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    void set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // The key a tab was sent to (by the page it was given).
    std::string key_of(int tab) {
        const std::string address = read_text(tabs / ("tab-" + std::to_string(tab)) / "address");
        std::smatch m;
        return std::regex_search(address, m, std::regex(R"(\?t=([0-9a-f]+))")) ? m[1].str() : "";
    }
};

TEST(SecondStart, InATabASecondStartOpensANewTabWithAFreshKeyAndEnds) {
    TestWorld folder;
    folder.copy_shipped_game();
    StandInDefaultBrowser browser(folder.dir / ".." / (folder.dir.filename().string() + "-tabs"));
    GameProcess g(folder.dir, {"--seed", "1", "--tab"}, {}, RISTGRAD_BINARY, fs::path(), true);
    ASSERT_TRUE(wait_file(browser.tabs / "tab-1" / "cookie"));
    const std::string first_key = browser.key_of(1);
    ASSERT_FALSE(first_key.empty());

    const testing::Ended second =
        testing::run_to_end(folder.dir, {"--seed", "1", "--tab"}, 30s, true);
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.err;
    EXPECT_NE(second.err.find("the game is already running in"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("it opens in a new tab"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "");
    ASSERT_TRUE(wait_file(browser.tabs / "tab-2" / "cookie")) << "no new tab";
    const std::string second_key = browser.key_of(2);
    EXPECT_FALSE(second_key.empty());
    EXPECT_NE(second_key, first_key) << "the new tab was not given a fresh key";
    // The first tab's key was used up by its visit.
    httplib::Client c("127.0.0.1", g.port());
    auto r = c.Get(("/?t=" + first_key).c_str(), {{"Host", g.host_header()}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
    EXPECT_FALSE(g.ended());
}

TEST(GameWindow, ABrowserThatFailsToShowTheWindowGivesWayToTheDefaultBrowser) {
    TestWorld folder;
    folder.copy_shipped_game();
    StandInDefaultBrowser browser(folder.dir / ".." / (folder.dir.filename().string() + "-tabs"));
    // A browser that ends at once with a failure, as Chromium does when it cannot start.
    GameProcess g(folder.dir, {"--seed", "1", "--browser", "/bin/false"}, {}, RISTGRAD_BINARY,
                  fs::path(), true);
    EXPECT_TRUE(wait_file(browser.tabs / "tab-1" / "cookie")) << "no tab of the default browser";
    EXPECT_FALSE(g.ended());
}

TEST(GameWindow, ABrowserThatHandsTheAddressOnLeavesTheGameRunning) {
    WindowedGame g("handoff");
    ASSERT_TRUE(wait_file(g.profile / "arguments"));
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(g.p().ended()) << "a window that never showed the game ended it";
    // The game plays on: the browser that took the address can still come with its key.
    const std::string args = read_text(g.profile / "arguments");
    std::smatch file;
    ASSERT_TRUE(std::regex_search(args, file, std::regex("--app=file://([^\n]+)"))) << args;
    std::smatch address;
    const std::string page = read_text(file[1].str());
    ASSERT_TRUE(std::regex_search(page, address, std::regex(R"(/\?t=[0-9a-f]+)"))) << page;
    httplib::Client c("127.0.0.1", g.p().port());
    auto r =
        c.Get(address.str().c_str(), {{"Host", g.p().host_header()}, {"Sec-Fetch-Site", "none"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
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
                  log, true);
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
