// The router commands that save, load and leave: `save`, `savecap`, `load`, `loadcap`,
// `close`, `closecap`. Their steps are storage/saving.h and storage/leaving.h.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `save` / `savecap`: saves and shows the city's main square again.
void save_and_return(World& w, Command& c);
// `load` / `loadcap`: the load dialog, then the city page the loaded character is in.
void load_from_dialog_command(World& w, Command& c);
// `close` / `closecap`: asks, then leaves the program.
void quit_game(World& w, Command& c);

}  // namespace rg
