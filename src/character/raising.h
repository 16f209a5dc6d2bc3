// The raising page and the commands that spend free stat, skill and special-ability points.
// Each has a CapitalCity twin ("cap"), a row of the same handler that shows the capital's page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;
struct player;

// `riseParams`, `riseParamscap`: the raising page (health back at the normal rate).
void raising_page(World& w, Command& c);
// `riseStat`, `riseWeapSkill`, `riseMagic`, `riseosob` and their twins: one free point on the
// stat, weapon skill, magic school or special ability the argument names.
void raise_stat(World& w, Command& c);
void raise_weapon_skill(World& w, Command& c);
void raise_magic(World& w, Command& c);
void raise_ability(World& w, Command& c);

// The lists of the raising page ("#riseChStats#", "#riseChWeap#", "#riseChMagic#" and their
// twins): stat keys first to last, one per line with a raise link to `command` while `linked`
// (points are free); intellect from level 4, wisdom from level 7.
std::string raise_lines(const player& c, size_t first, size_t last, bool linked,
                        std::string_view command);
// The stats' list with its raise links to `command`, then the free points of every kind.
std::string rise_stats(const player& c, std::string_view command);
// "#osob#": the special abilities, linked to their raise command while points are free.
std::string osob_text(const World& w, const player& c);

}  // namespace rg
