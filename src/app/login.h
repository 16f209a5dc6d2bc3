// The login window's way into the game: `loadpl` loads the save of the name typed there.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `loadpl`: loads "<name>.rgsav" of the login window's name; a missing or damaged file, or one
// that holds another character, is reported and the login window stays open. Without the login
// window open it loads nothing.
void enter_saved_game(World& w, Command& c);

}  // namespace rg
