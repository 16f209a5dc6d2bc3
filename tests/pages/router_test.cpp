/*
 * Follows a command URL from its text to the page it ends on. parse_command_url splits it into a
 * name and arguments, CommandTable finds the handler by exact name or by number family, and
 * route_table, route_main and navigate_fully turn what the handler did into an outcome. The small
 * handlers here leave a trace in the world's message_log, which tells which one ran and with what
 * values. It also shows that changes made before an error are not taken back.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/shell.h"
#include "test_world.h"

namespace rg {
namespace {

struct ParseCase {
    const char* url;
    const char* name;
    std::vector<std::string> args;
};

// An argument counts only when a semicolon closes it: shop=3;7 gives just 3, while x=;; gives two
// empty ones. Without an equals sign the entire text is the name, and its closed pieces are
// arguments as well. The text "about:" is taken out even when it is not in front, so xabout:m
// becomes xm. Percent escapes are left as they are.
TEST(Router, ParsesCommandUrlsAsTheBrowserDeliversThem) {
    const ParseCase cases[] = {
        {"about:main", "main", {}},
        {"about:shop=3;7;", "shop", {"3", "7"}},
        {"about:shop=3;7", "shop", {"3"}},
        {"about:x=;;", "x", {"", ""}},
        {"about:invent=1;", "invent", {"1"}},
        {"about:a=b=c;", "a", {"b=c"}},
        {"about:noeq;x;", "noeq;x;", {"noeq", "x"}},
        {"about:addmess=hello%20world;", "addmess", {"hello%20world"}},
        {"about:", "", {}},
        {"about:blank", "blank", {}},
        {"http://example.invalid/", "http://example.invalid/", {}},
        {"xabout:m", "xm", {}},
    };
    for (const auto& c : cases) {
        ParsedUrl p = parse_command_url(c.url);
        EXPECT_EQ(p.name, c.name) << c.url;
        EXPECT_EQ(p.args, c.args) << c.url;
    }
}

void set_flag(World& w, Command& c) {
    w.message_log = "ran:" + c.name + ":" + c.arg(0);
    c.page = "page of " + c.name;
}
void two_redirects(World&, Command& c) {
    c.redirect_to("about:first");
    c.redirect_to("about:second");
}
// Changes the world before it throws, so that the test can see the change survive the error.
void failing(World& w, Command&) {
    w.message_log = "changed before the error";
    throw CommandError("broken");
}
// Writes out the number and city it was handed: capital with number 4 under the name twincap gives
// "twincap#4cap".
void family(World& w, Command& c) {
    w.message_log = c.name + "#" + std::to_string(c.number) + (c.capital() ? "cap" : "");
}

// Position 5 lies beyond the three characters, so substr throws std::out_of_range, an exception
// that is not a CommandError.
void out_of_range(World& w, Command&) {
    w.message_log = "changed before the fault";
    (void)std::string("abc").substr(5);
}

TEST(Router, AHandlersErrorIsToldInRussianAndThePaneKeepsItsPage) {
    TestWorld t;
    CommandTable table;
    const CommandEntry entries[] = {{"fail", failing}, {"fault", out_of_range}};
    table.add(entries);

    RouteResult r = route_table(t.w(), table, "about:fail");
    EXPECT_EQ(r.outcome, Outcome::cancel);
    EXPECT_EQ(t.w().message_log, "changed before the error");
    r = route_table(t.w(), table, "about:fault");
    EXPECT_EQ(r.outcome, Outcome::cancel);
    EXPECT_FALSE(r.redirect);
    EXPECT_EQ(t.w().message_log, "changed before the fault");
    // The boxes are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(t.platform.boxes.size(), 2u);
    EXPECT_EQ(t.platform.boxes[0].text, "Команда не выполнена: broken");
    // A fault of the program itself: the library's own text is not for the player.
    EXPECT_EQ(t.platform.boxes[1].text, "Команда не выполнена: внутренняя ошибка программы.");
}

TEST(Router, MatchesExactNamesAndNumberFamilies) {
    TestWorld t;
    CommandTable table;
    const CommandEntry entries[] = {{"cmd", set_flag},
                                    {"redir", two_redirects},
                                    {"fail", failing},
                                    {"twin", family},
                                    {"twincap", family, City::capital, 4}};
    // Both ends of the range belong to the family: shopcap1 and shopcap19 are found, shopcap0 and
    // shopcap20 are not.
    const FamilyEntry families[] = {{"shopcap", 1, 19, family, City::capital}};
    table.add(entries);
    table.add(families);

    Command c{"cmd", {"7"}, {}, {}};
    EXPECT_TRUE(table.dispatch(t.w(), c));
    EXPECT_EQ(t.w().message_log, "ran:cmd:7");

    for (const char* name : {"shopcap1", "shopcap19"}) {
        Command f{name, {}, {}, {}};
        EXPECT_TRUE(table.dispatch(t.w(), f)) << name;
    }
    // The log holds only the last of the two runs.
    EXPECT_EQ(t.w().message_log, "shopcap19#19cap");
    // A row hands its handler the city and number it lists; a twin is the same handler with
    // other values.
    for (auto [name, st] : {std::pair{"twin", "twin#0"}, std::pair{"twincap", "twincap#4cap"}}) {
        Command f{name, {}, {}, {}};
        EXPECT_TRUE(table.dispatch(t.w(), f)) << name;
        EXPECT_EQ(t.w().message_log, st);
    }
    // A family name needs its prefix followed by a plain number in range. A leading zero, a sign,
    // a trailing letter, no digits at all or a number too large for 32 bits must all miss, and
    // exact names mind upper and lower case.
    for (const char* name : {"Cmd", "shopcap0", "shopcap20", "shopcap01", "shopcap", "shopcap1x",
                             "shopcap-1", "shopcap99999999999"}) {
        Command f{name, {}, {}, {}};
        EXPECT_FALSE(table.dispatch(t.w(), f)) << name;
    }
}

TEST(Router, UnknownCommandsAreCancelledAndBlankIsAllowed) {
    TestWorld t;
    EXPECT_EQ(route_main(t.w(), "about:Main").outcome, Outcome::cancel);
    EXPECT_EQ(route_main(t.w(), "http://example.invalid/").outcome, Outcome::cancel);
    EXPECT_EQ(route_main(t.w(), "about:blank").outcome, Outcome::allow);
    // About a million semicolons, each closing an empty argument: a huge URL must end in an
    // ordinary cancel.
    std::string junk(1 << 20, ';');
    EXPECT_EQ(route_main(t.w(), "about:x=" + junk).outcome, Outcome::cancel);
    // The bytes are not valid UTF-8, and the length of 11 covers all of them.
    EXPECT_EQ(route_main(t.w(), std::string("about:\xff\xfe=\x80;", 11)).outcome, Outcome::cancel);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(Router, MissingTemplateStopsOnlyItsCommandWithABox) {
    TestWorld t;
    // The test world has no strasch.txt, so the command fails while loading its template.
    RouteResult r = route_main(t.w(), "about:strasch");
    EXPECT_EQ(r.outcome, Outcome::cancel);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_NE(t.platform.boxes[0].text.find("strasch.txt"), std::string::npos);
    // The location command was set before the template failed to load, and it stays.
    EXPECT_EQ(place_command(t.w()), "strasch");
}

TEST(Router, CommandThatShowsABoxAndRedirectsEndsOnTheRedirectPage) {
    TestWorld t;
    t.write_cp1251("vokz.txt", "<p>Вокзал #pereezd# #goroda#</p>");
    // Five credits are too few for the move, so capmain shows its box and redirects to the station
    // page, the only template written here.
    t.user().credits = 5;
    RouteResult r = navigate_fully(t.w(), Pane::wb, "about:capmain");
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, "Недостаточно денег для переезда");
    EXPECT_EQ(r.outcome, Outcome::show);
    EXPECT_NE(r.page.find("<p>Вокзал <tr bgcolor=8C959B>"), std::string::npos);
    EXPECT_NE(r.page.find("<font color=\"red\">8.2</font>"), std::string::npos);
    EXPECT_EQ(place_command(t.w()), "vokz");
}

}  // namespace
}  // namespace rg
