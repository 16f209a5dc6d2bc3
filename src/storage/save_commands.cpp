/*
 * Runs the save, load and quit commands: the first two are turned back to about:fiz when
 * refused_in_battle says so, and every path that does not leave the program ends in a redirect.
 */
#include "storage/save_commands.h"

#include "character/names.h"
#include "storage/battle_lock.h"
#include "storage/leaving.h"
#include "storage/saving.h"
#include "world/world.h"

namespace rg {

void save_and_return(World& w, Command& c) {
    const std::string page = "about:" + city_command("glavn", c.city);
    if (refused_in_battle(w, kNoSaveInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    if (save_user(w)) w.platform.message("Игра сохранена в файл " + save_file_name(w.user().name));
    c.redirect_to(page);
}

void quit_game(World& w, Command& c) {
    const std::string page = "about:" + city_command("glavn", c.city);
    // leave_program runs only after a yes; a no, or a failed auto-save, falls through to the
    // redirect.
    if (w.platform.ask_yes_no("Зарвик", "Вы действительно хотите выйти ?", Answer::no) &&
        leave_program(w))
        return;
    c.redirect_to(page);
}

void load_from_dialog_command(World& w, Command& c) {
    if (refused_in_battle(w, kNoLoadInBattle)) {
        c.redirect_to("about:fiz");
        return;
    }
    c.redirect_to(load_from_dialog(w));
}

}  // namespace rg
