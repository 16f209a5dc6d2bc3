/*
 * Serves the pages of places in both cities and the train journey between them. Most rows of the
 * command table are instances of one template that draws a place and switches the health
 * regeneration timers. A journey runs through a chain of redirects: the station page offers a
 * ticket button, its command compares the credits with the fare, and a further command takes the
 * fare, changes the city and leads to the arrival page.
 */
#include "pages/locations.h"

#include <array>

#include "app/timers.h"
#include "app/world.h"
#include "base/text.h"
#include "character/equipment.h"
#include "pages/commands.h"
#include "pages/templates.h"
#include "storage/settings.h"

namespace rg {
namespace {

// Which health regeneration timer a page asks for; `unchanged` keeps whatever the previous page
// left running.
enum class Regen { unchanged, normal, small_room, medium_room, big_room };

// A room mode swaps the normal timer for its own. Normal mode is not told which room the player
// came from, so it stops all three room timers.
void switch_regen(World& w, Regen mode) {
    switch (mode) {
        case Regen::unchanged:
            return;
        case Regen::normal:
            set_timer(w, TimerId::healthRegenTimer, true);
            set_timer(w, TimerId::regenhpbolsch, false);
            set_timer(w, TimerId::regenhpsredn, false);
            set_timer(w, TimerId::regenhpmal, false);
            return;
        case Regen::small_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpmal, true);
            return;
        case Regen::medium_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpsredn, true);
            return;
        case Regen::big_room:
            set_timer(w, TimerId::healthRegenTimer, false);
            set_timer(w, TimerId::regenhpbolsch, true);
            return;
    }
}

// The command name doubles as the stored location and the template name: "nutrm" loads
// "nutrm.txt". The template must be loaded first, as the later steps edit the page in place.
void show_location(World& w, Command& c, Regen mode, bool reads_settings) {
    w.st = c.name;
    c.page = load_template(w, c.name + ".txt");
    switch_regen(w, mode);
    equipment_block(w, c.page, BlockMode::plain);
    if (reads_settings) read_settings(w);
    // The portrait markup carries #gpath# and #strong# itself, so it has to be in the page before
    // the general placeholder pass.
    replace_first(c.page, "#obraz#", portrait_snippet(w.user().obraz));
    fill_placeholders(w, c.page);
}

// A table row holds a plain function pointer that takes just the World and the Command, so the
// mode and the settings flag are template arguments: each combination becomes a handler of its
// own.
template <Regen mode, bool reads_settings = false>
void location(World& w, Command& c) {
    show_location(w, c, mode, reads_settings);
}

// The train does not wait for a fighter: while a battle is in progress (until the user has seen
// its end) no journey starts, whichever way the command arrives.
bool travel_refused(World& w, Command& c) {
    // On true the redirect is already set. The caller must return at once, because a later
    // redirect would replace this one.
    if (!w.battle_running) return false;
    w.platform.message("Во время боя уехать нельзя.", BoxKind::warning, "Ристград");
    c.redirect_to("about:fiz");
    return true;
}

// The timetable rows take the fare a second time as text, "8.2" and "3.4", so a change here needs
// the same change in vokz and vokzcap.
constexpr double kFareToCapital = 8.2;
constexpr double kFareToDedodaZoze = 3.4;

// One timetable row; the fare turns red when the character cannot pay it.
std::string timetable_row(const World& w, std::string_view time, std::string_view city,
                          std::string_view fare_text, double fare, std::string_view command) {
    // The city cell is left open here; both branches below start by closing it.
    std::string row = "<tr bgcolor=C9C9C9><td align=center><B>" + std::string(time) +
                      "</B></td><td align=center> " + std::string(city);
    // The end of the row is the same for either colour of the fare. Its button opens "about:" plus
    // the command, such as "about:capmain".
    std::string tail =
        "<B>кр.</B></td><td align=center>нет</td><td align=center><INPUT "
        "TYPE=button value=\"купить билет\" onclick=\"location.href='about:" +
        std::string(command) + "'\">&nbsp;</td></tr>";
    if (w.user().credits < fare)
        row += "</td><td align=center><font color=\"red\">" + std::string(fare_text) + "</font> " +
               tail;
    else
        row += "</td><td align=center>" + std::string(fare_text) + " " + tail;
    return row;
}

constexpr std::string_view kTimetableHead =
    "<tr bgcolor=8C959B><td align=center>время <br>отправления</td><td align=center>пункт<br>  "
    "назначения</td><td align=center>&nbsp;цена<br>  билета&nbsp;</td><td "
    "align=center>требуется<br> виза</td><td align=center>&nbsp;приобрести<br> "
    "билет&nbsp;</td></tr>";

// Does not go through show_location, so it makes no regeneration switch of its own. The timetable
// head and row go in before the general placeholder pass.
void vokz(World& w, Command& c) {
    w.st = "vokz";
    c.page = load_template(w, "vokz.txt");
    replace_first(c.page, "#pereezd#", kTimetableHead);
    replace_first(c.page, "#goroda#",
                  timetable_row(w, "18:40", "CapitalCity", "8.2", kFareToCapital, "capmain"));
    fill_placeholders(w, c.page);
}

// The capital's counterpart of vokz; its template uses placeholder names of its own, ending in
// "cap".
void vokzcap(World& w, Command& c) {
    w.st = "vokzcap";
    c.page = load_template(w, "vokzcap.txt");
    replace_first(c.page, "#pereezdcap#", kTimetableHead);
    replace_first(c.page, "#gorodacap#",
                  timetable_row(w, "12:55", "DedodaZoze", "3.4", kFareToDedodaZoze, "demmain"));
    fill_placeholders(w, c.page);
}

// Decides whether the journey may start but takes no money: the fare is subtracted in capmainper,
// which the redirect reaches. Credits equal to the fare are enough, since the comparison is
// strict.
void capmain(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    if (w.user().credits < kFareToCapital) {
        w.platform.message("Недостаточно денег для переезда");
        c.redirect_to("about:vokz");
    } else {
        c.redirect_to("about:capmainper");
    }
}

// The way back, with its own fare; a refusal for lack of money returns to the capital's station
// page.
void demmain(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    if (w.user().credits < kFareToDedodaZoze) {
        w.platform.message("Недостаточно денег для переезда");
        c.redirect_to("about:vokzcap");
    } else {
        c.redirect_to("about:demmainper");
    }
}

// Completes the journey to CapitalCity, which is city 1: 10 credits become 1.8. The arrival page
// is left to the "maincap" command.
void capmainper(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    w.user().credits -= kFareToCapital;
    w.user().city = 1;
    c.redirect_to("about:maincap");
}

// Completes the return to DedodaZoze, city 0: 5 credits become 1.6.
void demmainper(World& w, Command& c) {
    if (travel_refused(w, c)) return;
    w.user().credits -= kFareToDedodaZoze;
    w.user().city = 0;
    c.redirect_to("about:main");
}

// The message log only ever receives empty entries, so the form has no lasting effect.
void poslatsms(World& w, Command&) {
    prepend_message_log(w, "");
}

// For a `location` row the name also selects the template, so a new place needs a text file of the
// same name. Of these rows, "main" and "glavn" also read the settings again.
constexpr CommandEntry kCommands[] = {
    {"main", location<Regen::unchanged, true>},
    {"glavn", location<Regen::unchanged, true>},
    {"glavncap", location<Regen::unchanged>},
    {"poslatsms", poslatsms},
    {"maincap", location<Regen::unchanged>},
    {"capmain", capmain},
    {"demmain", demmain},
    {"capmainper", capmainper},
    {"demmainper", demmainper},
    {"strasch", location<Regen::normal>},
    {"straschcap", location<Regen::normal>},
    {"parkcap", location<Regen::normal>},
    {"nutrm", location<Regen::small_room>},
    {"nutrs", location<Regen::medium_room>},
    {"nutrb", location<Regen::big_room>},
    {"nutrmcap", location<Regen::small_room>},
    {"nutrscap", location<Regen::medium_room>},
    {"nutrbcap", location<Regen::big_room>},
    {"vokz", vokz},
    {"vokzcap", vokzcap},
};

}  // namespace

// Portraits are numbered 0 to 12, and 3 gives "#gpath#/o3.gif". Any other number gives an empty
// text, so show_location then just removes the #obraz# mark.
std::string portrait_snippet(int obraz) {
    if (obraz < 0 || obraz > 12) return {};
    return "<div style=\"position:absolute; filter:progid:DXImageTransform.Microsoft.Alpha( "
           "Opacity=100, Style=0);\"> <td align=\"center\" valign=\"top\"><img "
           "src=\"#gpath#/o" +
           itos(obraz) +
           ".gif\"  width=\"120\" height=\"220\"  onmouseout=\"hideshow();\" "
           "onmousemove=\"fastshow2('<strong></strong>#strong#');\" /></td></div>";
}

// The span points into a constant array with static lifetime, so it stays valid after the call.
std::span<const CommandEntry> location_commands() {
    return kCommands;
}

}  // namespace rg
