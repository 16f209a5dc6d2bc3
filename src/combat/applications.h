// The battle hall: the hall pages of both cities and the application pages, each showing its
// application form to a character of the right level and a refusal text to any other.
#pragma once

#include "pages/command.h"

namespace rg {

// `poedinki`, `poedinkicap`: the battle hall of the city the command names.
void battle_hall_page(World& w, Command& c);

// `zayavka` (0), `zayavkacap` (1), `zayavkadog` (2), `zayavkanov` (3), `zayavkanovcap` (4),
// `zayavkagroup` (5), `zayavkagroupcap` (6): the application page of the row's number, with its
// form or its refusal text.
void applications_page(World& w, Command& c);

}  // namespace rg
