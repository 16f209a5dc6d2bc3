// The battle page: `fiz` with its three views (the battle, the onlooker's view of a dead user,
// the end of the battle), the user's target, the lists of living fighters above the log, and
// `hit`, which carries the user's zone choice to the exchange (combat/exchange.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pages/command.h"

namespace rg {

struct World;

// The target the page shows: a drawn living opponent while none is chosen yet (target_pos -1),
// the first one when target_pos is beyond the living opponents. Returns the target's slot, or
// nothing (0) when side 2 has no living fighter.
size_t choose_target(World& w);

// "<font ATTR>name</font> [hp/health], ..." for the living fighters of side index `side` (0 or
// 1), in list order.
std::string fighter_list(const World& w, int side, std::string_view attr);

// The page `fiz` shows in the battle's present state, built into `page` (which it replaces);
// records "fiz" as the current location. The first showing of the end-of-battle view also keeps
// the battle's log as a page of the game folder and does the view's own work (end_battle.h).
void build_battle_page(World& w, std::string& page);

// `fiz`: the battle page, or the city before the first battle.
void battle_page(World& w, Command& c);
// `hit` (attack string; block string): the user's turn against the current target when the
// strings fit the user's attacks and blocks and the battle is live; then the battle page.
void strike_target(World& w, Command& c);

}  // namespace rg
