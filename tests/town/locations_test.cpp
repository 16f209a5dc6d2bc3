/*
 * Checks travel between the two cities, the regeneration each place switches on, the portrait on a
 * page, and the templates the game ships with. Most tests build a ShippedWorld, set city, money or
 * battle state on its user, and send commands through navigate_fully, which follows redirects to
 * the final page. They then read the page along with the place command, timers, message boxes and
 * credits. The last two tests look at links to the squares, one in the raw template files and one
 * in pages built for each city.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/commands.h"
#include "app/shell.h"
#include "app/startup.h"
#include "app/timers.h"
#include "base/cp1251.h"
#include "character/dressing.h"
#include "character/inventory.h"
#include "item_fixtures.h"
#include "items/catalogue.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

// A world started from the shipped game folder, as the program starts.
struct ShippedWorld : TestWorld {
    // The files are copied before start_up, which is given that folder to start from. Navigations
    // recorded during the start are dropped, so a test sees just those it causes itself.
    ShippedWorld() {
        copy_shipped_game();
        start_up(w(), dir.string(), 0);
        platform.navigations.clear();
    }
};

// The fare is 8.2 from dedoda and 3.4 from the capital, so 10 leaves 1.8 and 4 leaves 0.6. With 5
// or 3 credits the purchase is refused: a box appears, the money stays and the station of the same
// city is shown again.
TEST(Travel, TheFareDecidesWhereTheTicketLeads) {
    struct Case {
        City city;
        double credits;
        const char* station;
        const char* buy;
        bool fare_red;
        double credits_after;
        City city_after;
        const char* arrival;  // a text of the final page
    };
    const Case cases[] = {
        {City::dedoda, 10, "about:vokz", "about:capmain", false, 1.8, City::capital,
         "Дворцовая площадь"},
        {City::dedoda, 5, "about:vokz", "about:capmain", true, 5, City::dedoda, "#pereezd#"},
        {City::capital, 3, "about:vokzcap", "about:demmain", true, 3, City::capital,
         "#pereezdcap#"},
        {City::capital, 4, "about:vokzcap", "about:demmain", false, 0.6, City::dedoda,
         "Центральная площадь"},
    };
    for (const auto& c : cases) {
        ShippedWorld t;
        t.user().city = c.city;
        t.user().credits = c.credits;
        RouteResult station = navigate_fully(t.w(), Pane::wb, c.station);
        ASSERT_EQ(station.outcome, Outcome::show);
        const std::string fare = c.city == City::dedoda ? "8.2" : "3.4";
        // The fare is red exactly when the money is too short. Comparing the search result with
        // the flag checks both directions, so a red fare on an affordable ticket fails as well.
        EXPECT_EQ(has(station.page, "<font color=\"red\">" + fare + "</font> <B>кр.</B>"),
                  c.fare_red)
            << c.credits;
        EXPECT_TRUE(has(station.page, "onclick=\"location.href='" + std::string(c.buy) + "'\""));

        RouteResult after = navigate_fully(t.w(), Pane::wb, c.buy);
        EXPECT_NEAR(t.user().credits, c.credits_after, 1e-9) << c.credits;
        EXPECT_EQ(t.user().city, c.city_after);
        if (c.fare_red) {
            EXPECT_EQ(box_texts(t.platform),
                      std::vector<std::string>{"Недостаточно денег для переезда"});
            // Back at the station of the same city.
            EXPECT_TRUE(has(after.page, "<tr bgcolor=8C959B>"));
            EXPECT_EQ(place_command(t.w()), c.city == City::dedoda ? "vokz" : "vokzcap");
        } else {
            EXPECT_TRUE(t.platform.boxes.empty());
            EXPECT_TRUE(has(after.page, c.arrival)) << c.credits;
            EXPECT_EQ(place_command(t.w()), c.city == City::dedoda ? "maincap" : "main");
        }
    }
}

// The square is filled in after the fare has been taken, so it must show the remainder and not the
// 10 credits the journey began with.
TEST(Travel, ArrivingShowsTheMoneyLeft) {
    ShippedWorld t;
    t.user().credits = 10;
    RouteResult r = navigate_fully(t.w(), Pane::wb, "about:capmain");
    EXPECT_TRUE(has(r.page, "Деньги: <b>1.8</b> кр.")) << "10 - 8.2 is shown in the general form";
}

// The fare is paid once, for the ticket; the journey itself only takes the ticket, so reaching
// a journey command again by a typed address, or without a ticket, changes nothing.
TEST(Travel, AJourneyIsPaidOnceByItsTicket) {
    struct Case {
        const char* what;
        City city;
        double credits;
        std::vector<std::string> urls;
        double credits_after;
        City city_after;
        const char* st_after;
    };
    // The sums show how often a fare was taken: 9.06 - 8.2 = 0.86 and 20 - 8.2 = 11.8 for one
    // ticket, 20 - 8.2 - 3.4 = 8.4 for two. A ride without a valid ticket ends at the station of
    // the city the character is in, vokz or vokzcap, and is refused without a box.
    const Case cases[] = {
        {"the ride again after arriving",
         City::dedoda,
         9.06,
         {"about:capmain", "about:capmainper"},
         0.86,
         City::capital,
         "vokzcap"},
        {"both rides typed after arriving",
         City::dedoda,
         20,
         {"about:capmain", "about:capmainper", "about:demmainper"},
         11.8,
         City::capital,
         "vokzcap"},
        {"a ride without a ticket",
         City::dedoda,
         100,
         {"about:capmainper"},
         100,
         City::dedoda,
         "vokz"},
        {"a ride without a ticket and without money",
         City::capital,
         0,
         {"about:demmainper"},
         0,
         City::capital,
         "vokzcap"},
        {"a ticket to the city the character is in",
         City::capital,
         100,
         {"about:capmain"},
         100,
         City::capital,
         "vokzcap"},
        {"there and back",
         City::dedoda,
         20,
         {"about:capmain", "about:demmain"},
         8.4,
         City::dedoda,
         "main"},
    };
    for (const auto& c : cases) {
        ShippedWorld t;
        t.user().city = c.city;
        t.user().credits = c.credits;
        // All addresses of a case run in the same world, because the point is what an earlier
        // journey leaves behind: its ticket must be used up when the next command arrives.
        for (const auto& url : c.urls) navigate_fully(t.w(), Pane::wb, url);
        EXPECT_EQ(t.user().credits, c.credits_after) << c.what;
        EXPECT_EQ(t.user().city, c.city_after) << c.what;
        EXPECT_EQ(place_command(t.w()), c.st_after) << c.what;
        EXPECT_GE(t.user().credits, 0) << c.what;
        EXPECT_TRUE(t.platform.boxes.empty()) << c.what;
    }
}

TEST(Travel, ATicketServesOnlyTheCharacterWhoBoughtIt) {
    ShippedWorld t;
    t.user().credits = 10;
    // Bought, but the journey was not reached before another character came into play.
    Command buy{"capmain", {}, {}, {}};
    // The command is dispatched directly, because navigate_fully would follow the redirect at once
    // and use the ticket. This way the ticket is paid for and still waiting when the name changes.
    ASSERT_TRUE(main_commands().dispatch(t.w(), buy));
    EXPECT_EQ(buy.redirect, "about:capmainper");
    // The comparison is exact. A bare subtraction of doubles gives 1.8000000000000007 for 10 - 8.2
    // and would fail here.
    EXPECT_EQ(t.user().credits, 1.8);
    // Nothing but the name changes, so it is the name that keeps the ticket from serving: the ride
    // ends at the old city's station.
    t.user().name = "Другой";
    navigate_fully(t.w(), Pane::wb, "about:capmainper");
    EXPECT_EQ(t.user().city, City::dedoda);
    EXPECT_EQ(place_command(t.w()), "vokz");
}

// In each row exactly one of the four timers is on. All four are checked every time, since a timer
// left running from another place would heal at the wrong rate beside the right one.
TEST(Locations, EachPlaceSwitchesItsRegeneration) {
    struct Case {
        const char* command;
        bool normal, big, medium, small;
    };
    const Case cases[] = {
        {"strasch", true, false, false, false},  {"straschcap", true, false, false, false},
        {"parkcap", true, false, false, false},  {"nutrm", false, false, false, true},
        {"nutrs", false, false, true, false},    {"nutrb", false, true, false, false},
        {"nutrmcap", false, false, false, true}, {"nutrscap", false, false, true, false},
        {"nutrbcap", false, true, false, false},
    };
    for (const auto& c : cases) {
        ShippedWorld t;
        RouteResult r = navigate_fully(t.w(), Pane::wb, std::string("about:") + c.command);
        ASSERT_EQ(r.outcome, Outcome::show) << c.command;
        EXPECT_EQ(place_command(t.w()), c.command);
        EXPECT_EQ(timer_on(t.w(), TimerId::healthRegenTimer), c.normal) << c.command;
        EXPECT_EQ(timer_on(t.w(), TimerId::regenhpbolsch), c.big) << c.command;
        EXPECT_EQ(timer_on(t.w(), TimerId::regenhpsredn), c.medium) << c.command;
        EXPECT_EQ(timer_on(t.w(), TimerId::regenhpmal), c.small) << c.command;
    }
    // The squares leave the timers as they are.
    ShippedWorld t;
    navigate_fully(t.w(), Pane::wb, "about:nutrb");
    navigate_fully(t.w(), Pane::wb, "about:glavn");
    EXPECT_TRUE(timer_on(t.w(), TimerId::regenhpbolsch));
    EXPECT_FALSE(timer_on(t.w(), TimerId::healthRegenTimer));
}

// No health comes back to a fighter: whichever place is reached while the user is on a side of
// a battle (an inn room, a street, the raising page), every regeneration timer stays off, and a
// timer left running by anything else adds nothing.
TEST(Locations, DuringABattleNoPlaceBringsHealthBack) {
    for (const char* command : {"nutrb", "nutrs", "nutrm", "nutrbcap", "strasch", "riseParams"}) {
        ShippedWorld t;
        // The user counts as a fighter through both settings together: a side in the battle and a
        // battle that is running.
        t.user().team = 1;
        t.w().battle.running = true;
        t.user().hp = 0;
        navigate_fully(t.w(), Pane::wb, std::string("about:") + command);
        for (TimerId id : {TimerId::healthRegenTimer, TimerId::regenhpbolsch, TimerId::regenhpsredn,
                           TimerId::regenhpmal})
            EXPECT_FALSE(timer_on(t.w(), id)) << command;
        // The timers are now forced on, which the places themselves refused to do. This tests the
        // second barrier: a timer that fires must itself add nothing to a fighter.
        for (TimerId id : {TimerId::healthRegenTimer, TimerId::regenhpbolsch, TimerId::regenhpsredn,
                           TimerId::regenhpmal})
            set_timer(t.w(), id, true);
        // Thirty seconds pass in steps of one second, so each timer gets many chances to fire.
        for (int64_t ms = 1000; ms <= 30000; ms += 1000) fire_due_timers(t.w(), ms);
        EXPECT_EQ(t.user().hp, 0) << command;
    }
    // Once the battle is over the same room heals again.
    ShippedWorld t;
    // The counterpart of the loop above: outside a battle, two seconds in the same room are enough
    // to lift health above zero. Without it the zeros above could merely mean that the timers
    // never work.
    t.user().hp = 0;
    navigate_fully(t.w(), Pane::wb, "about:nutrb");
    for (int64_t ms = 1000; ms <= 2000; ms += 1000) fire_due_timers(t.w(), ms);
    EXPECT_GT(t.user().hp, 0);
}

// The values lie on both sides of each limit: 0 and 12 are shown, -1 and 13 are not. The picture
// and its pop-up text come and go together, and the placeholder is gone from the page in either
// case.
TEST(Locations, PortraitOnlyForPortraitsZeroToTwelve) {
    for (int obraz : {0, 12, 13, -1}) {
        ShippedWorld t;
        t.user().obraz = obraz;
        RouteResult r = navigate_fully(t.w(), Pane::wb, "about:strasch");
        const bool shown = obraz >= 0 && obraz <= 12;
        EXPECT_EQ(has(r.page, "/o" + std::to_string(obraz) + ".gif\"  width=\"120\""), shown);
        EXPECT_EQ(has(r.page, "fastshow2('<strong></strong><b>Игрок</b><br>Сила: "), shown);
        EXPECT_FALSE(has(r.page, "#obraz#"));
    }
}

// The command succeeds but yields an empty page, and the text sent with it does not appear in the
// message log.
TEST(Locations, ShortMessagesLeaveTheLogEmpty) {
    ShippedWorld t;
    RouteResult r = navigate_fully(t.w(), Pane::wb, "about:poslatsms=привет;");
    EXPECT_EQ(r.outcome, Outcome::show);
    EXPECT_TRUE(r.page.empty());
    EXPECT_TRUE(t.w().message_log.empty());
}

// --- the shipped templates ---------------------------------------------------------------

// Every picture a page refers to, as a path of the game folder.
std::set<std::string> pictures_of(const std::string& page, const std::string& base) {
    std::set<std::string> out;
    // Accepts src or SRC with double, single or no quotes; the captured path ends at the next
    // quote, space or ">".
    static const std::regex src(R"re((?:src|SRC)=["']?([^"' >]+))re");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), src);
         it != std::sregex_iterator(); ++it) {
        std::string path = (*it)[1];
        // A path under the base loses that prefix and becomes relative to the game folder: with
        // base "/g", "/g/img/a.gif" becomes "img/a.gif". Other sources, such as scripts, are
        // dropped by their extension, and the set keeps a repeated picture once.
        if (path.starts_with(base + "/")) path = path.substr(base.size() + 1);
        if (path.ends_with(".gif") || path.ends_with(".jpg")) out.insert(path);
    }
    return out;
}

// Placeholders that are still in a finished page.
std::vector<std::string> leftovers(const std::string& page) {
    // Matches three forms: a name between two "#", a name with a number and perhaps a further
    // word, as in "#a=3=b#", and an "alt=@" left unfilled. A colour such as #FFFFFF is passed
    // over, as no second "#" closes it.
    static const std::regex ph(R"re(#[A-Za-z]+#|#[A-Za-z]+=[0-9]*=?[A-Za-z]*#|alt=@)re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), ph); it != std::sregex_iterator();
         ++it)
        out.push_back((*it)[0]);
    return out;
}

TEST(ShippedPages, EveryPageOfBothCitiesIsCompleteAndItsPicturesExist) {
    ShippedWorld t;
    player& u = t.user();
    // Dress the character with the first item of every worn kind and fill a spell slot.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}) {
        // The catalogue is counted from 1 and its last index is catalogue_count itself, hence the
        // "<=".
        for (int i = 1; i <= t.w().catalogue_count; ++i) {
            const item& it = t.w().catalogue[static_cast<size_t>(i)];
            // Items that need a level, are two-handed or have any stat requirement are skipped, so
            // that the untrained character can put on what is picked. The break below stops at the
            // first item that fits.
            if (it.slot != slot || it.n_level > 0 || it.two_handled) continue;
            bool clean = true;
            for (int16_t r : it.reqs) clean = clean && r == 0;
            if (!clean) continue;
            // add_item returns the place of the new item in the inventory, and dress needs that
            // place, so the item has to be added first.
            dress(t.w(), u, static_cast<size_t>(add_item(t.w(), u, it)));
            break;
        }
    }
    for (int i = 1; i <= t.w().catalogue_count; ++i) {
        const item& it = t.w().catalogue[static_cast<size_t>(i)];
        if (it.slot == kSlotScroll && !it.magic.spell.empty() && it.n_level == 0) {
            place_scroll(u, static_cast<size_t>(add_item(t.w(), u, it)));
            break;
        }
    }
    // A running effect and a clan give the pages more to fill in, so that leftovers in those parts
    // would be noticed too.
    sostayanie e;
    e.duration = 600;
    e.key1 = "strength";
    e.value1 = 3;
    e.title = "зелье силы";
    u.sost.push_back(e);
    u.clan = 3;
    // Stops the test if the searches above found too little; a nearly bare character would let the
    // page checks pass without testing much.
    ASSERT_GT(u.inv_count, 10);

    const char* dz[] = {"main", "glavn",     "strasch",   "nutrm",     "nutrs",     "nutrb",
                        "vokz", "invent=1;", "invent=2;", "invent=3;", "invent=4;", "riseParams"};
    const char* cc[] = {"maincap",  "glavncap", "straschcap", "parkcap",   "nutrmcap",
                        "nutrscap", "nutrbcap", "vokzcap",    "inventcap", "riseParamscap"};
    for (City city : {City::dedoda, City::capital}) {
        u.city = city;
        // The two lists have different lengths and thus different array types; turning both into
        // spans gives the conditional a single type to loop over.
        for (const char* command :
             city == City::dedoda ? std::span<const char*>(dz) : std::span<const char*>(cc)) {
            RouteResult r = navigate_fully(t.w(), Pane::wb, std::string("about:") + command);
            ASSERT_EQ(r.outcome, Outcome::show) << command;
            EXPECT_FALSE(r.redirect.has_value()) << command;
            EXPECT_TRUE(has(r.page, "styles/game.css")) << command;
            EXPECT_TRUE(has(r.page, "styles/game.js")) << command;
            // Comparing with an empty list, and not just asking whether it is empty, makes a
            // failure print the placeholders that were left.
            EXPECT_EQ(leftovers(r.page), std::vector<std::string>{}) << command;
            for (const std::string& pic : pictures_of(r.page, t.w().base_path)) {
                EXPECT_TRUE(std::filesystem::exists(t.dir / path_from_utf8(pic)))
                    << command << ": " << pic;
            }
        }
    }
    // The text after "<<" is evaluated only when the check fails, and then there is at least one
    // box, so index 0 exists.
    EXPECT_TRUE(t.platform.boxes.empty()) << box_texts(t.platform)[0];
}

// The page test only finds these names in the markup, and pictures_of passes over both extensions,
// so the files themselves are checked here.
TEST(ShippedPages, TheSharedStylesAndScriptsAreInTheGameFolder) {
    ShippedWorld t;
    for (const char* f : {"styles/game.css", "styles/game.js"})
        EXPECT_TRUE(std::filesystem::exists(t.dir / path_from_utf8(f))) << f;
}

}  // namespace
}  // namespace rg

namespace rg {
namespace {

// Every link of the shipped templates to a square bears that square's name: "glavn" is the
// "Центральная площадь" of DedodaZoze, "glavncap" the "Дворцовая площадь" of CapitalCity.
TEST(ShippedPages, EveryLinkToASquareBearsItsName) {
    // Group 1 is the command and decides which name is expected; group 2 is the visible text of
    // the link.
    const std::regex link("href=\"about:(glavncap|glavn)\"><span class=\"go\"></span>([^<]*)</a>");
    size_t links = 0;
    // The templates are read straight from the stage folder, before any placeholder is filled, so
    // the names are checked as they are written in the files.
    for (const auto& e : std::filesystem::directory_iterator(RISTGRAD_GAME_STAGE)) {
        if (e.path().extension() != ".txt" || e.path().filename() == "itemsBase.txt") continue;
        std::string bytes;
        ASSERT_TRUE(read_file_bytes(e.path().string(), bytes));
        // The templates are stored in CP1251, while the names in this test are UTF-8; unconverted
        // text would never match them.
        const std::string text = cp1251_to_utf8(bytes);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), link);
             m != std::sregex_iterator(); ++m, ++links) {
            const bool capital = (*m)[1] == "glavncap";
            EXPECT_EQ((*m)[2], capital ? "Дворцовая площадь" : "Центральная площадь")
                << e.path().filename();
        }
    }
    // Guards against an empty success: if the link markup changed, the pattern would find nothing
    // and the loop would pass without checking a single name.
    EXPECT_GT(links, 20u);
}

// The pages both cities share lead back to the square of the city the character is in, and
// the link bears that square's name.
TEST(SharedPages, TheWayBackIsNamedForTheSquareItLeadsTo) {
    // One world serves both cities, so the second round also proves that the link follows the
    // current city and does not keep the first one. The exact link must be present and the other
    // square's name must appear nowhere on the page.
    StartedWorld s;
    World& w = *s.world;
    for (City city : {City::dedoda, City::capital}) {
        w.user().city = city;
        const bool capital = city == City::capital;
        const std::string square = capital ? "Дворцовая площадь" : "Центральная площадь";
        const std::string other = capital ? "Центральная площадь" : "Дворцовая площадь";
        const std::string link = std::string("href=\"about:") + (capital ? "glavncap" : "glavn") +
                                 "\"><span class=\"go\"></span>" + square + "</a>";
        for (const char* page : {"bank", "bankotkrit", "clani", "regclani", "obrazi", "pered"}) {
            const std::string html = route_main(w, std::string("about:") + page).page;
            EXPECT_TRUE(has(html, link)) << page << " in " << city_name(city);
            EXPECT_FALSE(has(html, other)) << page << " in " << city_name(city);
            EXPECT_FALSE(has(html, "#backname#")) << page;
        }
    }
}

}  // namespace
}  // namespace rg
