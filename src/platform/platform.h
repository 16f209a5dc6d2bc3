// What the game needs from a window system: four browser panes, the caption, the menu bar,
// boxes that wait for the user, the modal windows of the shell, and opening a document.
// The web host implements it for the user's browser; tests use a fake that records calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rg {

enum class Pane { wb, wb2, wb3, wb1 };  // main, chat, right, bottom strip
inline constexpr int kPaneCount = 4;

enum class BoxKind { info, warning };
enum class Answer { yes, no };

enum class Window { vhod, regpl, nastr, about, tableur, tableopit };
inline constexpr int kWindowCount = 6;

enum class MenuStyle { xp, classic };

struct Platform {
    virtual ~Platform() = default;

    // Shows a finished page in a pane (the page has already been filled).
    virtual void show_page(Pane pane, const std::string& html) = 0;
    // Navigates a pane to a URL ("about:..." or a page URL) after the current command, as a
    // browser navigation would: the pane's router runs it.
    virtual void navigate(Pane pane, const std::string& url) = 0;

    virtual void set_caption(const std::string& text) = 0;
    // The "Файл" entries 2 to 4 (separator, "Сохранить", "Загрузить").
    virtual void set_file_entries_visible(bool visible) = 0;
    virtual void set_menu_style(MenuStyle style) = 0;
    virtual void minimize_to_tray() = 0;
    virtual void restore_from_tray() = 0;
    virtual void close_main_window() = 0;

    // Boxes: each returns only when the user has answered; timers keep firing meanwhile.
    virtual void message(const std::string& text, BoxKind kind = BoxKind::info,
                         const std::string& title = "") = 0;
    // `preset` is the button that Enter presses: "Нет" for a question whose "Да" loses
    // something.
    virtual bool ask_yes_no(const std::string& title, const std::string& text,
                            Answer preset = Answer::yes) = 0;
    // The open dialog over the game folder's save files ("Save RG (*.rgsav)"); the chosen file
    // name, or nothing when cancelled.
    virtual std::optional<std::string> choose_save_file() = 0;

    // Modal windows of the shell. Opening does not wait; the window reports its actions to the
    // engine through the app's window handlers.
    virtual void open_window(Window w) = 0;
    virtual void close_window(Window w) = 0;

    // Opens a file of the game folder (relative path) in a new browser tab.
    virtual void open_document(const std::string& path) = 0;
};

}  // namespace rg
