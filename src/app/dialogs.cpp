// The small windows of the menu bar: settings, the about box with its key, the damage table
// and the experience table. The host draws the tables from the World itself.
#include <array>
#include <string_view>

#include "app/shell.h"
#include "base/money.h"
#include "pages/command.h"
#include "storage/settings.h"
#include "world/world.h"

namespace rg {
namespace {

// The key S, whatever the case and the keyboard layout (on a Russian layout it types "ы"), or
// its physical key code.
bool is_key_s(std::string_view key) {
    static constexpr std::array<std::string_view, 5> kKeys = {"s", "S", "KeyS", "ы", "Ы"};
    for (auto k : kKeys)
        if (key == k) return true;
    return false;
}

}  // namespace

bool about_key(World& w, std::string_view key) {
    if (!is_key_s(key)) return false;
    player& u = w.user();
    if (u.extra_flag) {
        w.platform.message("Халява кончилась =)", BoxKind::info, "Зарвик");
        return false;
    }
    // The flag is set before the box opens: a second press while the box is still open (its
    // loop keeps handling events) must not pay again.
    u.extra_flag = true;
    add_money(u.credits, 10);
    w.platform.message("Поздравляю ты нашёл способ заработать кр, \n\rты получаешь 10 кр !",
                       BoxKind::info, "Зарвик");
    return true;
}

void settings_toggle(World& w, std::string_view box, bool checked) {
    bool* target = box == "autorun"    ? &w.settings.set_autorun
                   : box == "avtosohr" ? &w.settings.set_avtosohr
                   : box == "sohrmin"  ? &w.settings.set_sohrmin
                                       : nullptr;
    if (!target) return;
    *target = checked;
    // Writing switches the chatter, and the strip's filter button follows at once.
    write_settings(w);
}

// The window shows what the file says: it is read each time the window opens. A file that
// cannot be read is reported and the window shows the boxes as the game holds them.
void open_settings(World& w) {
    try {
        read_settings(w);
    } catch (const CommandError& e) {
        w.platform.message(std::string("Настройки не прочитаны: ") + e.what(), BoxKind::warning,
                           "Ристград");
    }
    open_window(w, Window::nastr);
}

// Closing writes the boxes back only when they came from the file: a window that was never
// filled from it must not overwrite the player's settings with unticked boxes.
void settings_close(World& w) {
    if (w.settings.from_file) write_settings(w);
    close_window(w, Window::nastr);
}

}  // namespace rg
