// The choice of the game's window and its browser's arguments: the same rules on every system.
#include "system/app_window.h"

#include <algorithm>
#include <fstream>

#include "system/utf8_path.h"

namespace rg {
namespace {

// The layout at its natural size: the main pane's 545 pixels under the menu bar, the chat
// beneath it beside the side pane, the bottom strip, and the browser's title bar.
constexpr WindowSize kLayoutSize{1280, 900};
// Below this the panes no longer hold a page without scrolling both ways.
constexpr WindowSize kSmallestSize{1000, 700};
// Room left round the window on a screen smaller than the layout.
constexpr int kMargin = 24;

#ifdef _WIN32
constexpr std::string_view kBrowserNames[] = {"msedge.exe", "chrome.exe"};
#else
constexpr std::string_view kBrowserNames[] = {
    "chromium",       "chromium-browser",      "google-chrome", "google-chrome-stable",
    "microsoft-edge", "microsoft-edge-stable", "brave-browser", "brave"};
#endif

int fit(int wanted, int smallest, std::optional<int> room) {
    if (!room) return wanted;
    int v = std::min(wanted, *room - 2 * kMargin);
    v = std::max(v, smallest);
    return std::max(1, std::min(v, *room));
}

}  // namespace

WindowSize fitting_window_size(std::optional<WindowSize> work_area) {
    if (work_area && (work_area->width <= 0 || work_area->height <= 0)) work_area.reset();
    auto room = [&](int WindowSize::*side) -> std::optional<int> {
        if (!work_area) return std::nullopt;
        return (*work_area).*side;
    };
    return {fit(kLayoutSize.width, kSmallestSize.width, room(&WindowSize::width)),
            fit(kLayoutSize.height, kSmallestSize.height, room(&WindowSize::height))};
}

std::span<const std::string_view> window_browser_names() {
    return kBrowserNames;
}

WindowChoice choose_window(bool tab, const std::optional<std::string>& browser,
                           std::span<const std::string_view> names, const ProgramLookup& find) {
    WindowChoice c;
    if (tab) return c;
    if (browser) {
        if (auto path = find(*browser)) {
            c.kind = WindowChoice::Kind::app_window;
            c.program = *path;
        } else {
            c.note = "the browser \"" + *browser + "\" was not found";
        }
        return c;
    }
    for (std::string_view name : names) {
        if (auto path = find(name)) {
            c.kind = WindowChoice::Kind::app_window;
            c.program = *path;
            return c;
        }
    }
    return c;
}

bool prepare_window_profile(const std::filesystem::path& profile) {
    namespace fs = std::filesystem;
    const fs::path prefs = profile / "Default" / "Preferences";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(prefs, ec))) return true;
    fs::create_directories(prefs.parent_path(), ec);
    std::ofstream out(prefs, std::ios::binary);
    out << R"({"translate":{"enabled":false}})";
    return static_cast<bool>(out.flush());
}

std::vector<std::string> window_arguments(const std::string& url,
                                          const std::filesystem::path& profile, WindowSize size,
                                          bool linux_window_class) {
    std::vector<std::string> args = {
        "--app=" + url,
        "--user-data-dir=" + utf8_of(profile),
        "--window-size=" + std::to_string(size.width) + "," + std::to_string(size.height),
        // A profile of its own starts with none of a browser's welcome pages or questions.
        "--no-first-run",
        "--no-default-browser-check",
        // Its process ends with its window: the close of the window is the end of the game.
        "--disable-background-mode",
    };
    if (linux_window_class) args.push_back("--class=ristgrad");
    return args;
}

}  // namespace rg
