#include "storage/settings.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "system/files.h"
#include "system/utf8_path.h"
#include "pages/command.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

std::string settings_path(const World& w) {
    return game_file_path(w, "settings.set");
}

// The chatter speaks unless the first box is ticked. The strip's filter button shows whether
// it speaks, so a change of the timer redraws the strip at once, whatever made it (the
// settings window, or a square reading the file again).
void set_chatter(World& w, bool on) {
    if (timer_on(w, TimerId::bottimer) == on) return;
    set_timer(w, TimerId::bottimer, on);
    w.platform.navigate(Pane::wb1, "about:kn");
}

}  // namespace

bool write_settings(World& w) {
    std::string text = "checked=";
    text += w.settings.set_autorun ? "1" : "0";
    text += "-";
    text += w.settings.set_avtosohr ? "2" : "0";
    text += "-";
    text += w.settings.set_sohrmin ? "3" : "0";
    set_chatter(w, !w.settings.set_autorun);
    if (!write_file_bytes(settings_path(w), text)) {
        w.platform.message("Не удалось записать файл \"settings.set\"", BoxKind::warning,
                           "Ристград");
        return false;
    }
    w.settings.from_file = true;
    return true;
}

void read_settings(World& w) {
    std::string path = settings_path(w);
    std::error_code ec;
    std::string text;
    w.settings.from_file = false;
    if (!std::filesystem::exists(path_from_utf8(path), ec)) {
        // A fresh folder gets the file; one that cannot be written plays with the defaults.
        text = "checked=0-0-0";
        write_file_bytes(path, text);
    } else if (!read_file_bytes(path, text)) {
        throw CommandError("не удалось прочитать файл \"settings.set\"");
    }
    static constexpr std::array<std::string_view, 8> kTexts = {
        "checked=0-0-0", "checked=1-0-0", "checked=0-2-0", "checked=0-0-3",
        "checked=1-2-0", "checked=0-2-3", "checked=1-0-3", "checked=1-2-3"};
    bool known = false;
    for (auto t : kTexts) known = known || text == t;
    if (!known) return;
    w.settings.from_file = true;
    if (text == "checked=0-0-0") {
        w.settings.set_autorun = w.settings.set_avtosohr = w.settings.set_sohrmin = false;
    } else {
        if (text[8] == '1') w.settings.set_autorun = true;
        if (text[10] == '2') w.settings.set_avtosohr = true;
        if (text[12] == '3') w.settings.set_sohrmin = true;
    }
    set_chatter(w, text[8] != '1');
}

}  // namespace rg
