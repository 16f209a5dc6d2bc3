// The main window's own events and the actions of the shell's windows (login, creation,
// settings, about box, tables, menus, tray) as the host reports them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace rg {

struct World;

// The shell's modal windows open and close only through these, which keep the World's note of
// what is open (window_open) in step with the shell.
void open_window(World& w, Window win);
void close_window(World& w, Window win);

// First activation of the main window: the login window opens.
void on_activate(World& w);
// The login window has closed: the bottom strip shows its page and the right pane the room with
// the character in it.
void on_login_closed(World& w);
// Closes the login window (and the creation window above it) and runs on_login_closed.
void close_login(World& w);

// The longest name the creation window's edit holds.
inline constexpr size_t kMaxNameLength = 15;
// Creation rules for the text typed in the creation window (steps 1 to 4), after cutting it to
// what the edit can hold.
std::string creation_name(std::string text);

struct UiAction {
    std::string action;                         // "vhod.enter", "regpl.create", ...
    std::map<std::string, std::string> fields;  // "name" and the like
};
// Runs one action of the shell's windows; unknown actions, and actions of a window that is not
// open, do nothing. The menu bar belongs to the main window, which a modal window disables:
// its actions do nothing while one is open.
void handle_ui_action(World& w, const UiAction& a);

// Menu bar ("menu.<name>") and notification-area ("tray.<name>") actions by name; unknown
// names do nothing.
void menu_action(World& w, std::string_view name);
void tray_action(World& w, std::string_view name);

// The about box's key press: S gives the one-time bonus; true when it did.
bool about_key(World& w, std::string_view key);
// The command that shows the user's place again ("kuzcap", "invent=2;", ...); empty while no
// page has been shown. This is the one place where a place becomes a command's text.
std::string place_command(const World& w);
// The URL that draws the main pane's page again from the place; nothing before a page was
// shown.
std::optional<std::string> location_url(const World& w);
// After a shell action changed the character, the main pane draws its page again from the
// place, so that money and figures on it are current.
void redraw_main_pane(World& w);
// The settings window: a check box clicked (box autorun, avtosohr or sohrmin), and closing it.
void settings_toggle(World& w, std::string_view box, bool checked);
void settings_close(World& w);
// "Настройки" of the menu: the boxes are read from the file, then the window opens.
void open_settings(World& w);

}  // namespace rg
