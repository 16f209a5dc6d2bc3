// The choice of the game's window and the arguments of its browser, from what is installed.
#include "system/app_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace rg {
namespace {

// A lookup that finds exactly the given programs.
ProgramLookup installed(std::map<std::string, std::string> programs) {
    // The map is moved into the closure, so the lookup owns its programs and stays usable after
    // the argument is gone. A name that is not in the map gives nullopt, which is how these tests
    // say "not installed".
    return [programs = std::move(programs)](std::string_view name) -> std::optional<std::string> {
        auto it = programs.find(std::string(name));
        if (it == programs.end()) return std::nullopt;
        return it->second;
    };
}

// The order is part of what is tested. The cases below expect the earlier name to win, chromium
// before google-chrome and microsoft-edge before brave-browser, and window_browser_names() is
// compared with this list index by index.
constexpr std::string_view kLinux[] = {
    "chromium",       "chromium-browser",      "google-chrome", "google-chrome-stable",
    "microsoft-edge", "microsoft-edge-stable", "brave-browser", "brave"};
// Both lists are compiled on every system, so the Windows cases of choose_window also run on
// Linux. Only the test of window_browser_names() picks one by platform.
constexpr std::string_view kWindows[] = {"msedge.exe", "chrome.exe"};

TEST(WindowChoice, WhatIsInstalledDecidesWhatIsStarted) {
    using Kind = WindowChoice::Kind;
    // The inputs are names, programs, tab and browser; kind and program are the expected answer,
    // with program empty whenever the default browser is expected. The span only views one of the
    // two static arrays above, so a case copies no names.
    struct Case {
        const char* what;
        std::span<const std::string_view> names;
        std::map<std::string, std::string> programs;
        bool tab;
        std::optional<std::string> browser;
        Kind kind;
        std::string program;
    };
    const std::string edge = "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe";
    const std::string chrome = "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe";
    // Since the lookup answers by name alone, the order in which a case writes its programs plays
    // no part: chrome.exe stands first in one case and Edge still has to win. A browser asked for
    // by name need not be in the system's list, as vivaldi shows. One that is missing leads to the
    // default browser, even with chromium installed.
    const Case cases[] = {
        {"Linux, nothing", kLinux, {}, false, {}, Kind::default_browser, ""},
        {"Linux, chromium",
         kLinux,
         {{"chromium", "/usr/bin/chromium"}},
         false,
         {},
         Kind::app_window,
         "/usr/bin/chromium"},
        {"Linux, chromium before chrome",
         kLinux,
         {{"google-chrome", "/usr/bin/google-chrome"}, {"chromium", "/usr/bin/chromium"}},
         false,
         {},
         Kind::app_window,
         "/usr/bin/chromium"},
        {"Linux, chrome's stable name",
         kLinux,
         {{"google-chrome-stable", "/opt/google/chrome/google-chrome"}},
         false,
         {},
         Kind::app_window,
         "/opt/google/chrome/google-chrome"},
        {"Linux, edge before brave",
         kLinux,
         {{"brave-browser", "/usr/bin/brave-browser"},
          {"microsoft-edge", "/usr/bin/microsoft-edge"}},
         false,
         {},
         Kind::app_window,
         "/usr/bin/microsoft-edge"},
        {"Linux, brave alone",
         kLinux,
         {{"brave", "/snap/bin/brave"}},
         false,
         {},
         Kind::app_window,
         "/snap/bin/brave"},
        {"Linux, --tab",
         kLinux,
         {{"chromium", "/usr/bin/chromium"}},
         true,
         {},
         Kind::default_browser,
         ""},
        {"Linux, --browser by name",
         kLinux,
         {{"chromium", "/usr/bin/chromium"}, {"vivaldi", "/usr/bin/vivaldi"}},
         false,
         "vivaldi",
         Kind::app_window,
         "/usr/bin/vivaldi"},
        {"Linux, --browser by path",
         kLinux,
         {{"/opt/x/chrome", "/opt/x/chrome"}},
         false,
         "/opt/x/chrome",
         Kind::app_window,
         "/opt/x/chrome"},
        {"Linux, --browser missing",
         kLinux,
         {{"chromium", "/usr/bin/chromium"}},
         false,
         "nothere",
         Kind::default_browser,
         ""},
        {"Windows, nothing", kWindows, {}, false, {}, Kind::default_browser, ""},
        {"Windows, Edge", kWindows, {{"msedge.exe", edge}}, false, {}, Kind::app_window, edge},
        {"Windows, Edge before Chrome",
         kWindows,
         {{"chrome.exe", chrome}, {"msedge.exe", edge}},
         false,
         {},
         Kind::app_window,
         edge},
        {"Windows, Chrome alone",
         kWindows,
         {{"chrome.exe", chrome}},
         false,
         {},
         Kind::app_window,
         chrome},
        {"Windows, --tab", kWindows, {{"msedge.exe", edge}}, true, {}, Kind::default_browser, ""},
        {"Windows, --browser chrome.exe",
         kWindows,
         {{"chrome.exe", chrome}, {"msedge.exe", edge}},
         false,
         "chrome.exe",
         Kind::app_window,
         chrome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowChoice got = choose_window(c.tab, c.browser, c.names, installed(c.programs));
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.program, c.program);
        // A note is due exactly when a browser was asked for and could not be had. For "nothere"
        // the browser is set and the kind is default_browser, so the right side is false and the
        // note must have text. With --tab no browser was named, so the same kind must come without
        // a note.
        EXPECT_EQ(got.note.empty(), !(c.browser && c.kind == Kind::default_browser));
    }
}

TEST(WindowChoice, ThisSystemLooksForItsOwnBrowsers) {
#ifdef _WIN32
    std::span<const std::string_view> expected = kWindows;
#else
    std::span<const std::string_view> expected = kLinux;
#endif
    auto names = window_browser_names();
    // Must stop the test on a mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(names.size(), expected.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], expected[i]);
}

TEST(WindowChoice, TheBrowserGetsTheAddressAsAnApplicationWindowWithItsOwnProfile) {
    const std::filesystem::path profile = std::filesystem::path("game") / "window";
    const std::string url = "file:///run/user/1000/ristgrad-open.html";
    // Whole vectors are compared, so the order and number of arguments count as well as their
    // text. The size {1100, 760} has to arrive as "1100,760".
    std::vector<std::string> expected = {
        "--app=" + url,   "--user-data-dir=" + profile.string(), "--window-size=1100,760",
        "--no-first-run", "--no-default-browser-check",          "--disable-background-mode",
    };
    EXPECT_EQ(window_arguments(url, profile, {1100, 760}, false), expected);
    // The last parameter alone decides about the window class: true adds this one argument at the
    // end, false leaves the list as above.
    expected.push_back("--class=ristgrad");
    EXPECT_EQ(window_arguments(url, profile, {1100, 760}, true), expected);
}

TEST(WindowChoice, ANewProfileStartsWithoutTranslationOffersAndAUsedOneIsLeftAlone) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    // Removing it first clears what an earlier process with the same id may have left, since the
    // first half of the test needs a profile that does not exist yet.
    const fs::path dir = fs::temp_directory_path() / ("rg-profile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path prefs = dir / "window" / "Default" / "Preferences";
    ASSERT_TRUE(prepare_window_profile(dir / "window"));
    std::string text;
    {
        // The inner scope closes the file before it is written again below. Had the file not been
        // made, the text would stay empty and the comparison would fail.
        std::ifstream in(prefs);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(text, R"({"translate":{"enabled":false}})");
    { std::ofstream(prefs) << R"({"browser":"its own"})"; }
    // The second call finds preferences already there. It must still report success and must not
    // put its own text over them, or the browser's settings would be lost at each start.
    ASSERT_TRUE(prepare_window_profile(dir / "window"));
    {
        std::ifstream in(prefs);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(text, R"({"browser":"its own"})");
    fs::remove_all(dir);
}

TEST(WindowChoice, TheWindowFitsTheLayoutOnTheScreen) {
    struct Case {
        std::optional<WindowSize> work_area;
        WindowSize expected;
    };
    // The expected sizes fit a margin of 48 and a smallest size of 1000 by 700. A width of 1280
    // gives 1280 - 48 = 1232; 1024 would give 976 and is raised to 1000; a height of 728 would
    // give 680 and is raised to 700. The 800 by 560 screen shows that the screen's own size goes
    // before that smallest size.
    const Case cases[] = {
        {std::nullopt, {1280, 900}},            // the browser keeps it on the screen
        {WindowSize{1920, 1040}, {1280, 900}},  // room enough: the layout's size
        {WindowSize{1366, 728}, {1280, 700}},   // a laptop: the height is cut to fit
        {WindowSize{1280, 984}, {1232, 900}},   // a margin round it
        {WindowSize{1024, 738}, {1000, 700}},   // the smallest usable size
        {WindowSize{800, 560}, {800, 560}},     // never larger than the screen
        {WindowSize{0, 0}, {1280, 900}},        // a screen that says nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work_area ? std::to_string(c.work_area->width) : "none");
        EXPECT_EQ(fitting_window_size(c.work_area), c.expected);
    }
}

}  // namespace
}  // namespace rg
