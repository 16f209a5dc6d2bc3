// The location pages of the two cities, the railway station and the journey between them.
//
// A location page is the template named after its command, with the character's figure, the
// panel and the regeneration rate of the place. The squares of both cities read the settings
// file: one of them is the first page after the creation, the login and every load.
#pragma once

#include "pages/command.h"

namespace rg {

struct World;

// `glavn`: the central square of DedodaZoze; `glavncap`: the palace square of CapitalCity (both
// read the settings). `main` and `maincap` are the same squares as they greet an arrival.
void square_page(World& w, Command& c);
void arrival_page(World& w, Command& c);
// `strasch`, `straschcap`: the streets; `parkcap`: CapitalCity's park. Outdoor places, health
// back at the normal rate.
void street_page(World& w, Command& c);
void park_page(World& w, Command& c);
// `nutrm`, `nutrs`, `nutrb` and their "cap" twins: the small, medium and big rooms of the inn
// and the hotel.
void small_room_page(World& w, Command& c);
void medium_room_page(World& w, Command& c);
void big_room_page(World& w, Command& c);

// `vokz`, `vokzcap`: the station of the city with its one departure; the fare is red when the
// character cannot pay it.
void station_page(World& w, Command& c);
// `capmain`, `demmain`: buying the ticket pays the fare and leads on to the journey; too little
// money leads back to the station, and a ticket to the city the character is in is not sold.
void buy_ticket(World& w, Command& c);
// `capmainper`, `demmainper`: the journey itself, on the ticket bought, which it uses up; without
// one it changes nothing and shows the station of the city the character is in.
void ride_train(World& w, Command& c);

// `poslatsms`: the message form of the pages; the message log only ever receives empty
// entries, so it has no lasting effect.
void send_sms(World& w, Command& c);

}  // namespace rg
