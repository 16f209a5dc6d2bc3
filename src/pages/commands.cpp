/*
 * Joins the lists exported by the subsystems into one command table per router. Each table is a
 * function-local static, filled on the first call; later calls return a reference to that same
 * table, so callers may keep it.
 */
#include "pages/commands.h"

#include "pages/router.h"

namespace rg {

const CommandTable& main_commands() {
    static const CommandTable table = [] {
        CommandTable t;
        t.add(location_commands());
        t.add(storage_commands());
        t.add(character_commands());
        t.add(town_commands());
        t.add(town_families());
        return t;
    }();
    return table;
}

const CommandTable& chat_commands() {
    static const CommandTable table = [] {
        CommandTable t;
        t.add(chat_pane_commands());
        return t;
    }();
    return table;
}

const CommandTable& strip_commands() {
    static const CommandTable table = [] {
        CommandTable t;
        t.add(strip_pane_commands());
        return t;
    }();
    return table;
}

}  // namespace rg
