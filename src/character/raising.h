// The raising page and the commands that spend free stat, skill and special-ability points.
// Each has a CapitalCity twin ("cap"), a row of the same handler that shows the capital's page.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `riseParams`, `riseParamscap`: the raising page (health back at the normal rate).
void raising_page(World& w, Command& c);
// `riseStat`, `riseWeapSkill`, `riseMagic`, `riseosob` and their twins: one free point on the
// stat, weapon skill, magic school or special ability the argument names.
void raise_stat(World& w, Command& c);
void raise_weapon_skill(World& w, Command& c);
void raise_magic(World& w, Command& c);
void raise_ability(World& w, Command& c);

}  // namespace rg
