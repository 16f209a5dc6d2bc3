#include "storage/saving.h"

#include "character/names.h"
#include "pages/command.h"
#include "storage/battle_lock.h"
#include "storage/last_player.h"
#include "storage/savefile.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kTitle = "Ристград";

void report(World& w, const FileResult& r) {
    if (!r) w.platform.message(r.message, BoxKind::warning, std::string(kTitle));
}

}  // namespace

void savegame_tick(World& w) {
    // The periodic save waits for the end of a battle rather than keep a character mid-fight.
    if (w.settings.set_sohrmin && !w.battle.running) save_user(w);
}

void set_refresh_marks(World& w) {
    w.trade.sell_refresh = true;
    w.trade.buy_refresh = true;
}

bool save_user(World& w) {
    FileResult r = save_game(w, save_file_name(w.user().name));
    report(w, r);
    if (r.ok) remember_player(w);
    return r.ok;
}

std::string return_page(const World& w) {
    return "about:" + city_command("glavn", w.user().city);
}

bool blocked_check(World& w) {
    if (w.user().transfer_count <= 2) return false;
    w.platform.message("Ваш персонаж заблокирован. =( Нефиг прокачиваться");
    // Closing passes through the close handler; the program ends whatever its save says.
    w.platform.close_main_window();
    return true;
}

std::string load_from_dialog(World& w) {
    const auto chosen = w.platform.choose_save_file();
    // The dialog may have outlasted the start of a battle, which keeps the character.
    if (chosen && !refused_in_battle(w, kNoLoadInBattle)) {
        if (!is_plain_file_name(*chosen))
            w.platform.message("Файл \"" + *chosen + "\" не лежит в папке игры.", BoxKind::warning,
                               std::string(kTitle));
        else if (FileResult r = load_game(w, *chosen); r.ok)
            remember_player(w);
        else
            report(w, r);
    }
    std::string page = return_page(w);
    blocked_check(w);
    set_refresh_marks(w);
    return page;
}

}  // namespace rg
