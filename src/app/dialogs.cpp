// The small windows of the menu bar: settings, the about box with its key, the damage table
// and the experience table, and the data the shell draws them with.
#include <array>
#include <string_view>

#include "app/shell.h"
#include "app/world.h"
#include "storage/settings.h"

namespace rg {
namespace {

const char* json_bool(bool b) {
    return b ? "true" : "false";
}

// The key S, whatever the case and the keyboard layout (on a Russian layout it types "ы");
// the host may also send the physical key code.
bool is_key_s(std::string_view key) {
    static constexpr std::array<std::string_view, 5> kKeys = {"s", "S", "KeyS", "ы", "Ы"};
    for (auto k : kKeys)
        if (key == k) return true;
    return false;
}

}  // namespace

void about_key(World& w, std::string_view key) {
    if (!is_key_s(key)) return;
    player& u = w.user();
    if (u.extra_flag) {
        w.platform.message("Халява кончилась =)", BoxKind::info, "Зарвик");
        return;
    }
    // The flag is set before the box opens: a second press while the box is still open (its
    // loop keeps handling events) must not pay again.
    u.extra_flag = true;
    u.credits += 10;
    w.platform.message("Поздравляю ты нашёл способ заработать кр, \n\rты получаешь 10 кр !",
                       BoxKind::info, "Зарвик");
}

void settings_toggle(World& w, std::string_view box, bool checked) {
    bool* target = box == "autorun"    ? &w.set_autorun
                   : box == "avtosohr" ? &w.set_avtosohr
                   : box == "sohrmin"  ? &w.set_sohrmin
                                       : nullptr;
    if (!target) return;
    *target = checked;
    write_settings(w);
}

void settings_close(World& w) {
    write_settings(w);
    w.platform.close_window(Window::nastr);
}

std::string settings_window_data(const World& w) {
    return std::string("{\"autorun\":") + json_bool(w.set_autorun) +
           ",\"avtosohr\":" + json_bool(w.set_avtosohr) +
           ",\"sohrmin\":" + json_bool(w.set_sohrmin) + "}";
}

// One row a step of the table: the level a character has after passing it, the step, the
// experience it needs, and what passing it gives (stat points, money, on a level step one
// skill point and one vinos).
std::string experience_window_data(const World& w) {
    std::string out = "{\"rows\":[";
    int level = 0;
    for (size_t up = 0; up < w.exp_table.size(); ++up) {
        const ExpRow& r = w.exp_table[up];
        const bool level_up = r.level_flag == 1;
        if (level_up) ++level;
        if (up) out += ',';
        out += "{\"level\":" + std::to_string(level) + ",\"up\":" + std::to_string(up) +
               ",\"exp\":" + std::to_string(r.threshold) +
               ",\"stats\":" + std::to_string(r.stat_points) +
               ",\"money\":" + std::to_string(r.money) +
               ",\"skills\":" + std::to_string(level_up ? 1 : 0) +
               ",\"vinos\":" + std::to_string(level_up ? 1 : 0) +
               ",\"levelup\":" + json_bool(level_up) + "}";
    }
    return out + "]}";
}

// Fist damage for strength 3 to 20: (s div 2 + 2) to (s + 3).
std::string damage_window_data() {
    std::string out = "{\"rows\":[";
    for (int s = 3; s <= 20; ++s) {
        if (s > 3) out += ',';
        out += "{\"strength\":" + std::to_string(s) + ",\"damage\":\"" +
               std::to_string(s / 2 + 2) + "-" + std::to_string(s + 3) + "\"}";
    }
    return out + "]}";
}

}  // namespace rg
