#include "app/login.h"

#include <filesystem>

#include "app/shell.h"
#include "character/names.h"
#include "pages/command.h"
#include "storage/battle_lock.h"
#include "storage/last_player.h"
#include "storage/savefile.h"
#include "storage/saving.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {

void enter_saved_game(World& w, Command& c) {
    // The login window's own command: once the window has closed, a typed URL loads nothing past
    // the question that loading asks (the pane draws its page again).
    if (!window_open(w, Window::vhod)) {
        if (auto url = location_url(w)) c.redirect_to(*url);
        return;
    }
    if (refused_in_battle(w, kNoLoadInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    const std::string file = save_file_name(w.login_name);
    std::error_code ec;
    // A name that cannot be a file of the game folder names no save either.
    const bool exists =
        is_plain_file_name(file) &&
        std::filesystem::is_regular_file(path_from_utf8(game_file_path(w, file)), ec);
    if (!exists) {
        w.platform.message("Файл не найден." + std::string(13, ' '), BoxKind::warning,
                           "Zarvik by Velmar");
        return;
    }
    FileResult r = load_game(w, file);
    if (!r) {
        // The login window stays open; the user may pick another name.
        w.platform.message(r.message, BoxKind::warning, "Ристград");
        return;
    }
    remember_player(w);
    close_login(w);
    blocked_check(w);
    c.redirect_to("about:" + city_command("main", w.user().city));
    set_refresh_marks(w);
}

}  // namespace rg
