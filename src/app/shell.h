// The main window's own events and the actions of the shell's windows (login, creation,
// settings, about box, tables, menus, tray) as the host reports them.
#pragma once

#include <map>
#include <string>

namespace rg {

struct World;

// First activation of the main window: the login window opens.
void on_activate(World& w);
// The login window has closed: the bottom strip shows its page.
void on_login_closed(World& w);
// The main window closes (any way): auto-save when ticked.
void on_close(World& w);

// Creation rules for the name typed in the creation window.
std::string creation_name(std::string text);

struct UiAction {
    std::string action;                         // "vhod.enter", "regpl.create", ...
    std::map<std::string, std::string> fields;  // "name" and the like
};
// Runs one action of the shell's windows; unknown actions do nothing.
void handle_ui_action(World& w, const UiAction& a);

}  // namespace rg
