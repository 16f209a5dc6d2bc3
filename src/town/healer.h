// The healer: moving one point between the six base stats for credits, and returning every
// skill point. The page offers only the moves the commands accept; both ask the same rules.
#pragma once

#include "pages/command.h"

namespace rg {

struct player;

// Offered as the stat a point moves into: the first four stats always, intellect above level 3,
// wisdom above level 6. `stat_index` counts in the order of the stat keys.
bool offered_as_target(const player& c, int stat_index);
// Offered as the stat a point is taken from: a base stat above 3, whatever the level.
bool offered_as_source(const player& c, int stat_index);
// What moving a point into the stat costs: twice its value and 10 кр.
double move_price(const player& c, int stat_index);

// Router commands: `heal`, `healcap` (the pages), `moveStat`, `moveStatcap` (from key; to key),
// `dropSkills`, `dropSkillscap`.
void healer_page(World& w, Command& c);
void move_stat_point(World& w, Command& c);
void drop_skill_points(World& w, Command& c);

}  // namespace rg
