#include "town/locations.h"

#include <array>
#include <string>
#include <string_view>

#include "base/money.h"
#include "base/text.h"
#include "character/equipment.h"
#include "character/panel.h"
#include "character/regeneration.h"
#include "pages/logs.h"
#include "pages/templates.h"
#include "storage/settings.h"  // the squares of both cities read the settings file
#include "world/world.h"

namespace rg {
namespace {

// The command's own name names the template.
void show_location(World& w, Command& c, Page page, Regen mode, bool reads_settings) {
    w.place = {page, c.city};
    c.page = load_template(w, c.name + ".txt");
    set_regen(w, mode);
    fill_figure(w, c.page, BlockMode::plain);
    if (reads_settings) read_settings(w);
    fill_placeholders(w, c.page, character_panel());
}

// One railway route: the station that sells it, its timetable row, and where the journey
// leads (the timetable names that city). The fare is kept once, as a number; its text on the page
// is the number's text.
struct Route {
    City city;  // where the station stands
    std::string_view head_placeholder;
    std::string_view row_placeholder;
    std::string_view departure;  // the time on the timetable
    double fare;
    std::string_view buy;   // the ticket command
    std::string_view ride;  // the journey command
    City arrival_city;      // `city` after the journey
};

constexpr std::array<Route, 2> kRoutes = {{
    {City::dedoda, "#pereezd#", "#goroda#", "18:40", 8.2, "capmain", "capmainper", City::capital},
    {City::capital, "#pereezdcap#", "#gorodacap#", "12:55", 3.4, "demmain", "demmainper",
     City::dedoda},
}};

// The route that leaves the command's city.
const Route& route_of(const Command& c) {
    return kRoutes[c.capital() ? 1 : 0];
}

// The station that sells the route: its command, which names its template.
std::string station(const Route& r) {
    return city_command("vokz", r.city);
}

// One timetable row; the fare turns red when the character cannot pay it.
std::string timetable_row(const World& w, const Route& r) {
    const std::string fare_text = format_general(r.fare, w.decimal_separator);
    std::string row = "<tr bgcolor=C9C9C9><td align=center><B>" + std::string(r.departure) +
                      "</B></td><td align=center> " + std::string(city_name(r.arrival_city));
    std::string tail =
        "<B>кр.</B></td><td align=center>нет</td><td align=center><INPUT "
        "TYPE=button value=\"купить билет\" onclick=\"location.href='about:" +
        std::string(r.buy) + "'\">&nbsp;</td></tr>";
    if (w.user().credits < r.fare)
        row += "</td><td align=center><font color=\"red\">" + fare_text + "</font> " + tail;
    else
        row += "</td><td align=center>" + fare_text + " " + tail;
    return row;
}

constexpr std::string_view kTimetableHead =
    "<tr bgcolor=8C959B><td align=center>время <br>отправления</td><td align=center>пункт<br>  "
    "назначения</td><td align=center>&nbsp;цена<br>  билета&nbsp;</td><td "
    "align=center>требуется<br> виза</td><td align=center>&nbsp;приобрести<br> "
    "билет&nbsp;</td></tr>";

}  // namespace

// Both squares read the settings: a character loaded or arriving in either city must find the
// boxes as the file keeps them.
void arrival_page(World& w, Command& c) {
    show_location(w, c, Page::arrival, Regen::unchanged, true);
}
void square_page(World& w, Command& c) {
    show_location(w, c, Page::square, Regen::unchanged, true);
}
void street_page(World& w, Command& c) {
    show_location(w, c, Page::street, Regen::normal, false);
}
void park_page(World& w, Command& c) {
    show_location(w, c, Page::park, Regen::normal, false);
}
void small_room_page(World& w, Command& c) {
    show_location(w, c, Page::small_room, Regen::small_room, false);
}
void medium_room_page(World& w, Command& c) {
    show_location(w, c, Page::medium_room, Regen::medium_room, false);
}
void big_room_page(World& w, Command& c) {
    show_location(w, c, Page::big_room, Regen::big_room, false);
}

void station_page(World& w, Command& c) {
    const Route& r = route_of(c);
    w.place = {Page::station, r.city};
    c.page = load_template(w, station(r) + ".txt");
    replace_first(c.page, r.head_placeholder, kTimetableHead);
    replace_first(c.page, r.row_placeholder, timetable_row(w, r));
    fill_placeholders(w, c.page, character_panel());
}

namespace {

// The train does not wait for a fighter: while a battle is in progress (until the user has seen
// its end) no journey starts, whichever way the command arrives.
bool travel_refused(World& w, Command& c) {
    if (!w.battle.running) return false;
    w.platform.message("Во время боя уехать нельзя.", BoxKind::warning, "Ристград");
    c.redirect_to("about:fiz");
    return true;
}

// The station of the city the character is in: where a refused ticket or journey leads.
std::string home_station(const World& w) {
    return "about:" + city_command("vokz", w.user().city);
}

bool holds_ticket(const World& w, const Route& r) {
    return w.ticket.journey == r.ride && w.ticket.holder == w.user().name;
}

}  // namespace

// The fare is paid here, once, for a ticket; the journey only takes the ticket. A station sells
// tickets away from its own city, so a ticket to the city the character is in is not sold.
void buy_ticket(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    const Route& r = route_of(c);
    player& u = w.user();
    if (u.city == r.arrival_city) return c.redirect_to(home_station(w));
    if (holds_ticket(w, r)) return c.redirect_to("about:" + std::string(r.ride));
    if (u.credits < r.fare) {
        w.platform.message("Недостаточно денег для переезда");
        c.redirect_to("about:" + station(r));
    } else {
        add_money(u.credits, -r.fare);
        w.ticket.journey = r.ride;
        w.ticket.holder = u.name;
        c.redirect_to("about:" + std::string(r.ride));
    }
}

// Reached again by a typed address, or without a ticket bought, the journey changes nothing.
void ride_train(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    const Route& r = route_of(c);
    player& u = w.user();
    if (!holds_ticket(w, r) || u.city == r.arrival_city) return c.redirect_to(home_station(w));
    w.ticket.journey.clear();
    w.ticket.holder.clear();
    u.city = r.arrival_city;
    // The journey ends on the other city's first page.
    c.redirect_to("about:" + city_command("main", r.arrival_city));
}

void send_sms(World& w, Command&) {
    prepend_message_log(w, "");
}

}  // namespace rg
