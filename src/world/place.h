// Where the user is: the main pane's page that a redraw of the pane shows again (after the
// about box's gift, for one). Kept as what the page is, not as a command's text: the text is
// written only when the pane is led back to it (app/shell.cpp, place_command).
#pragma once

#include <cstdint>

#include "world/city.h"

namespace rg {

// The main pane's pages that record themselves as the place (the command that shows each).
enum class Page : uint8_t {
    none,               // no page shown yet: nothing to redraw
    arrival,            // the square as a login or a journey arrives on it ("main")
    square,             // the city's square ("glavn")
    street,             // "strasch"
    park,               // CapitalCity's park ("parkcap")
    small_room,         // the inn's rooms: "nutrm"
    medium_room,        // "nutrs"
    big_room,           // "nutrb"
    station,            // "vokz"
    inventory,          // "invent=<tab>;"; CapitalCity's one page of every list, "inventcap"
    raising,            // "riseParams", or a stat raised on it ("riseStat")
    bank,               // "bank", one for both cities, as the pages below it
    transfers,          // "pered"
    clans,              // "clani"
    clan_registration,  // "regclani"
    portraits,          // "obrazi"
    healer,             // "heal"
    shop_department,    // the state shop's department "shop=<slot>;<weapon kind>;"
    shop_section,       // a section of CapitalCity's shop, "shopcap<section>"
    state_buying,       // the state buying the backpack, "prodgos"
    flower_section,     // a flower or gift section ("shopcv", ...)
    commission_sell,    // "tradeSell"
    commission_buy,     // "tradeBuy"
    smith,              // "kuz" (also shown by "rem")
    engraving,          // "grav"
    battle_hall,        // "poedinki"
    applications,       // an application page ("zayavka", ...)
    battle,             // "fiz"
    history,            // "moiboi=<page>;<kind>;<result>;"
};

struct Place {
    Page page = Page::none;    // which page
    City city = City::dedoda;  // whose version of it; DedodaZoze for a page both cities share
    // Which one of the page: the inventory's tab (1 to 4), a shop department's slot code, the
    // section of CapitalCity's shop (1 to 19), the row of a flower section (0 to 4) or of an
    // application page (0 to 6) in their tables, the history's page (from 1); 0 otherwise.
    int32_t number = 0;
    // A shop department's weapon kind, or the history's kind of battle (its place in the
    // history page's list of kinds); 0 otherwise.
    int32_t kind = 0;
    int32_t result = 0;  // the outcome the history shows (its place in the list); 0 otherwise
    bool operator==(const Place&) const = default;
};

}  // namespace rg
