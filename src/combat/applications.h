// The battle hall: the hall pages of both cities and the application pages, each showing its
// application form to a character of the right level and a refusal text to any other.
#pragma once

#include <array>
#include <string>

#include "pages/command.h"
#include "world/battle.h"

namespace rg {

// The page an application returns to: the application page last shown when it is one of the
// city the user is in (where the application was made), else that city's battle hall.
std::string application_return(const World& w);
// The end view's button back to that application page, named by the page's heading; empty
// when there is no such page.
std::string application_return_button(const World& w);

// `poedinki`, `poedinkicap`: the battle hall of the city the command names.
void battle_hall_page(World& w, Command& c);

// `zayavka` (0), `zayavkacap` (1), `zayavkadog` (2), `zayavkanov` (3), `zayavkanovcap` (4),
// `zayavkagroup` (5), `zayavkagroupcap` (6): the application page of the row's number, with its
// form or its refusal text.
void applications_page(World& w, Command& c);

// The command of the application page in row 0 to 6 (as above); empty for any other row.
std::string application_command(int row);

// The kind of battle the history records for a battle of these side sizes started from the
// user's place: a group battle for anything larger than one against one or from a group
// application page, a beginners' battle from a beginners' one, else a single fight.
BattleKind application_kind(const World& w, std::array<int, 2> sizes);

}  // namespace rg
