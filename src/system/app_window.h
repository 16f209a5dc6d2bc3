// The game's own window: a browser of the Chromium family started as an application window
// (--app=ADDRESS) with a profile of the game's own, so that the browser's process is the window
// and its end is the window's close. Which browser, and with what, is decided by pure functions
// fed by a lookup (app_window.cpp), so that the choice can be tested on any system; finding the
// programs and running the window is per system (app_window_posix.cpp, app_window_windows.cpp).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// The folder of the window's browser profile, inside the game folder.
inline constexpr std::string_view kWindowProfileFolder = "window";

// A size in pixels.
struct WindowSize {
    int width = 0;   // pixels, above 0
    int height = 0;  // pixels, above 0
    bool operator==(const WindowSize&) const = default;
};

// The size the window opens with: the game's layout (the main pane, the chat and the side pane
// at their natural sizes) where the screen's work area holds it, else the work area less a
// margin, never below the smallest size the layout can be used at. Without a known work area
// the layout's size (the browser keeps a window on the screen itself).
WindowSize fitting_window_size(std::optional<WindowSize> work_area);

// Finds a program by the name a system knows it by: its full path, or nothing.
using ProgramLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The browsers that open application windows, most wanted first, by the names this system's
// lookup takes (Linux: names on PATH; Windows: App Paths entries).
std::span<const std::string_view> window_browser_names();

// How the game is shown.
struct WindowChoice {
    enum class Kind {
        app_window,       // `program` opens the game's own window
        default_browser,  // a tab of the default browser
    } kind = Kind::default_browser;
    std::string program;  // app_window: the browser's full path
    // default_browser after a --browser that was not found: why, for the log.
    std::string note;
};

// The choice: --tab gives the default browser; --browser PROGRAM that program (a name is looked
// up like the browsers of `names`, a path is taken when the lookup finds it); otherwise the
// first of `names` the lookup finds, and the default browser when it finds none.
WindowChoice choose_window(bool tab, const std::optional<std::string>& browser,
                           std::span<const std::string_view> names, const ProgramLookup& find);

// Whether this system's desktops match a window to its menu entry (and icon) by its class.
#ifdef _WIN32
inline constexpr bool kNamesWindowClass = false;
#else
inline constexpr bool kNamesWindowClass = true;
#endif

// The arguments of the window's browser (its program name excluded): the address as an
// application window, the profile folder, the size, no first-run pages; on Linux the window
// class the desktop entry names, so that the desktop shows the game's icon for it.
std::vector<std::string> window_arguments(const std::string& url,
                                          const std::filesystem::path& profile, WindowSize size,
                                          bool linux_window_class);

// Before the first start on a profile folder: the settings the window starts with (the game's
// pages are Russian on purpose: no offer to translate them). A profile already used is left as
// the browser keeps it. False when the folder cannot be written (the window opens all the same).
bool prepare_window_profile(const std::filesystem::path& profile);

// --- this system ---------------------------------------------------------------------------

// The lookup of this system: Linux searches PATH (a name with "/" is taken as a path);
// Windows reads the App Paths of the registry (the user's, then the machine's; a name with a
// backslash or "/" is taken as a path).
std::optional<std::string> find_program(std::string_view name);

// How --help names the browsers looked for.
std::string window_browser_description();

// The work area of the main screen (the screen less its task bars), when the system says.
std::optional<WindowSize> screen_work_area();

// How a window's browser process ended.
struct WindowEnd {
    std::chrono::milliseconds lived{0};  // from its start to its end
    bool clean = false;                  // it exited by itself with status 0
};

// Lets whichever program this one asks next bring its window to the front (Windows keeps a
// program in the background from taking the foreground unless the foreground one allows it);
// nothing elsewhere.
void let_others_come_forward();

// A running window: the browser process started for it.
class AppWindow {
  public:
    // Starts `program` with `args`; nothing when it cannot be started. `on_end` is called once,
    // on a thread of its own, when the process has ended.
    static std::unique_ptr<AppWindow> start(const std::string& program,
                                            const std::vector<std::string>& args,
                                            std::function<void(WindowEnd)> on_end);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Brings the window to the front (Windows; elsewhere the shell page asks for the focus).
    void raise();
    // Hides and shows the window again (Windows, for the notification-area icon).
    void hide();
    void show();
    // Asks the browser to close its window and waits a moment for its end; ends it when it does
    // not go.
    void close();

    struct State;

  private:
    explicit AppWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace rg
