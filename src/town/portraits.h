// The portrait gallery: the pictures o0 to o11 to choose from, and the commands that set the
// character's portrait (`setobraz12` and its picture exist, but the gallery does not offer it).
#pragma once

#include "pages/command.h"

namespace rg {

// Router commands: `obrazi` (the gallery) and the family `setobraz0` ... `setobraz12`.
void portrait_gallery(World& w, Command& c);
void set_portrait(World& w, Command& c);

}  // namespace rg
