/*
 * Decides whether the program may close, saving first when set_avtosohr is on and a character is
 * in play; a false from save_user keeps the window open.
 */
#include "storage/leaving.h"

#include "character/box_resume.h"
#include "storage/savefile.h"
#include "storage/saving.h"
#include "world/world.h"

namespace rg {

bool on_close(World& w) {
    if (!w.settings.set_avtosohr || !character_in_play(w)) return true;
    return save_user(w);
}

bool leave_program(World& w) {
    if (!on_close(w)) return false;
    w.platform.close_main_window();
    return true;
}

bool leaving_asks(const World& w) {
    // With set_avtosohr on, on_close saves instead, so there is nothing to ask.
    return !w.settings.set_avtosohr && unsaved_changes(w);
}

bool leave_asking(World& w) {
    if (leaving_asks(w)) {
        // The player agreed to lose what had changed then, not what changed while asked.
        const BoxResume before(w);
        // The second check runs only after a yes; timers keep firing while the box waits.
        if (!w.platform.ask_yes_no(
                "Зарвик", "Выйти из игры? Несохранённые изменения будут потеряны.", Answer::no) ||
            before.changed_and_said(w, "Игра не закрыта."))
            return false;
    }
    return leave_program(w);
}

}  // namespace rg
