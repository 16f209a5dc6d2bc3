/*
 * Checks the bottom strip: how its address commands change the chatter timer and the chat log, and
 * what they send to other panes. Sending a message answers with an empty page and a redirect to
 * about:kn, which draws the strip; route_strip stops at that answer, while press follows it to the
 * drawn page. Work for other panes goes out as navigations recorded by the test platform, and the
 * tests compare those lists. StripWorld sets up the timers first, as the button's picture follows
 * bottimer.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/timers.h"
#include "chat/strip.h"
#include "test_world.h"

namespace rg {
namespace {

constexpr Pane kStrip = Pane::wb1;

struct StripWorld : TestWorld {
    StripWorld() {
        // The placeholder stands twice so that a drawing that fills only the first one fails the
        // exact page comparison.
        write_cp1251("kn.txt", "<form>#kuku#|#kuku#</form>");
        init_timers(w(), 0);
        user().name = "Игрок";
    }
    // Runs a strip command and the redraw of the strip it asks for.
    RouteResult press(std::string_view url) { return navigate_fully(w(), kStrip, url); }
};

// The search text has 12 characters and 15 are returned, enough to tell "b___filter_on.g" from
// "b___filter_off.". A page without the button gives an empty string.
std::string filter_picture(const std::string& page) {
    size_t at = page.find("b___filter_o");
    return at == std::string::npos ? std::string() : page.substr(at, 15);
}

// The button is the filter "only the lines addressed to me": off while the chatter speaks, on
// while it is silent; its picture and its words agree.
TEST(BottomStrip, DrawsTheFilterButtonOfTheChatterState) {
    StripWorld t;
    std::string on(filter_button(true)), off(filter_button(false));
    EXPECT_NE(on.find("b___filter_off.gif\" alt=\"(Выключено) Показывать в чате сообщения "
                      "адресованные только мне\""),
              std::string::npos);
    EXPECT_NE(off.find("b___filter_on.gif\" alt=\"(Включено) Показывать в чате сообщения "
                       "адресованные только мне\""),
              std::string::npos);
    RouteResult r = route_strip(t.w(), "about:kn");
    ASSERT_EQ(r.outcome, Outcome::show);
    std::string expected = on;
    // filter_button leaves the picture folder as the seven characters #gpath#, which the drawing
    // fills in, so the expected text needs the same replacement.
    size_t g = expected.find("#gpath#");
    expected.replace(g, 7, t.w().image_path);
    EXPECT_EQ(r.page, "<form>" + expected + "|" + expected + "</form>");
}

TEST(BottomStrip, FilterButtonPressedTwiceReturnsChatterAndPictureToTheirFirstState) {
    StripWorld t;
    ASSERT_TRUE(timer_on(t.w(), TimerId::bottimer));
    RouteResult first = t.press("about:kukuper");
    EXPECT_FALSE(timer_on(t.w(), TimerId::bottimer));
    EXPECT_EQ(filter_picture(first.page), "b___filter_on.g");
    RouteResult second = t.press("about:kukuper");
    EXPECT_TRUE(timer_on(t.w(), TimerId::bottimer));
    EXPECT_EQ(filter_picture(second.page), "b___filter_off.");
    // The chatter that was stopped does not speak.
    route_strip(t.w(), "about:kukuper");
    // The third press has switched the chatter off again, so neither firing may add a line or send
    // the chat pane anything.
    fire_due_timers(t.w(), 7000);
    fire_due_timers(t.w(), 14000);
    EXPECT_TRUE(t.w().chat.log.empty());
    EXPECT_TRUE(t.platform.urls(Pane::wb2).empty());
}

TEST(BottomStrip, SendingAppendsTheUsersLineAndRedrawsChatAndStrip) {
    StripWorld t;
    // 125 is 2 times 60 plus 5 and shows as 2:5, without a leading zero.
    t.w().play_time = 125;
    RouteResult r = route_strip(t.w(), "about:addmess=всем%20привет;");
    EXPECT_EQ(r.outcome, Outcome::show);
    EXPECT_EQ(r.page, "");
    EXPECT_EQ(r.redirect, "about:kn");
    ASSERT_EQ(t.w().chat.log.size(), 1u);
    EXPECT_EQ(t.w().chat.log[0],
              "(br)(font class=date)2:5(/font)  [<span class=b1 "
              "oncontextmenu=\"OpenMenu()\">Игрок</span>] всем%20привет");
    // The chat pane gets the bare command, because the text is already in the log for its redraw
    // to read.
    EXPECT_EQ(t.platform.urls(Pane::wb2), std::vector<std::string>{"about:addmess"});
}

TEST(BottomStrip, MessagesEndAtARawSemicolonEscapedOnesArriveAsTypedAndAnEmptyOneAddsNoLine) {
    struct Case {
        const char* url;
        const char* tail;  // the end of the line added, or nullptr for none
    };
    // The message ends at the first raw semicolon, and without one no line is added. %3B and %25
    // are decoded once, after that cut: %253B%2525 becomes %3B%25 and is not decoded again, while
    // %20 stays encoded in the log.
    const Case cases[] = {
        {"about:addmess=раз;два;", "] раз"},
        {"about:addmess=a;", "] a"},
        {"about:addmess=;", nullptr},
        {"about:addmess=", nullptr},
        {"about:addmess", nullptr},
        {"about:addmess=без точки с запятой", nullptr},
        // What the strip's script sends for a typed ";" and "%" arrives as typed.
        {"about:addmess=раз%3B%20два%3b%20три;", "] раз;%20два;%20три"},
        {"about:addmess=100%25%3B;", "] 100%;"},
        {"about:addmess=%253B%2525;", "] %3B%25"},
    };
    for (const auto& c : cases) {
        StripWorld t;
        RouteResult r = t.press(c.url);
        EXPECT_EQ(r.outcome, Outcome::show) << c.url;
        EXPECT_NE(r.page.find("<form>"), std::string::npos) << c.url;
        // The chat pane is redrawn either way.
        EXPECT_EQ(t.platform.urls(Pane::wb2), std::vector<std::string>{"about:addmess"});
        if (!c.tail) {
            EXPECT_TRUE(t.w().chat.log.empty()) << c.url;
            continue;
        }
        ASSERT_EQ(t.w().chat.log.size(), 1u) << c.url;
        // The bracket and space in each tail close the name part, so the match covers the whole
        // message and not only its ending.
        EXPECT_TRUE(t.w().chat.log[0].ends_with(c.tail)) << t.w().chat.log[0];
    }
}

TEST(BottomStrip, TheNameInTheLineIsEscapedToo) {
    StripWorld t;
    t.user().name = "<i>Ник";
    route_strip(t.w(), "about:addmess=x;");
    EXPECT_NE(t.w().chat.log[0].find(">&lt;i&gt;Ник</span>] x"), std::string::npos);
}

TEST(BottomStrip, ClearSendsTheChatPaneToClear) {
    StripWorld t;
    RouteResult r = t.press("about:clear");
    EXPECT_EQ(t.platform.urls(Pane::wb2), std::vector<std::string>{"about:clear"});
    EXPECT_NE(r.page.find("<form>"), std::string::npos);
}

TEST(BottomStrip, InventoryAndTransferButtonsFollowBattleAndLevel) {
    struct Case {
        const char* url;
        bool battle;
        int level;
        City city;
        std::vector<std::string> main_pane;
    };
    // Battle is decided first: both buttons then send about:fiz, even at level 0. Outside battle
    // invent works at level 0, while pered sends nothing at level 3 and goes through at level 4.
    // The city makes no difference in these rows.
    const Case cases[] = {
        {"about:invent", false, 0, City::dedoda, {"about:invent=1;"}},
        {"about:invent", false, 0, City::capital, {"about:invent=1;"}},
        {"about:invent", true, 5, City::dedoda, {"about:fiz"}},
        {"about:pered", false, 3, City::dedoda, {}},
        {"about:pered", false, 0, City::capital, {}},
        {"about:pered", false, 4, City::dedoda, {"about:pered"}},
        {"about:pered", false, 12, City::capital, {"about:pered"}},
        {"about:pered", true, 0, City::dedoda, {"about:fiz"}},
        {"about:pered", true, 9, City::dedoda, {"about:fiz"}},
    };
    for (const auto& c : cases) {
        StripWorld t;
        t.w().battle.running = c.battle;
        t.user().level = c.level;
        t.user().city = c.city;
        RouteResult r = t.press(c.url);
        EXPECT_EQ(t.platform.urls(Pane::wb), c.main_pane) << c.url << " level " << c.level;
        EXPECT_NE(r.page.find("<form>"), std::string::npos) << c.url;
    }
}

TEST(BottomStrip, ExitClosesTheMainWindowAndUnknownCommandsDoNothing) {
    StripWorld t;
    t.platform.answers = {true};  // the character was never saved: leaving asks
    EXPECT_EQ(route_strip(t.w(), "about:exit").outcome, Outcome::show);
    EXPECT_EQ(t.platform.closed, 1);
    EXPECT_EQ(route_strip(t.w(), "about:blank").outcome, Outcome::allow);
    // Command names are case-sensitive, and about:fiz is refused here although the strip itself
    // sends it to the main pane.
    for (const char* url : {"about:Kn", "about:main_chat", "about:fiz", "about:"}) {
        RouteResult r = route_strip(t.w(), url);
        EXPECT_EQ(r.outcome, Outcome::cancel) << url;
        EXPECT_FALSE(r.redirect) << url;
    }
    EXPECT_TRUE(t.platform.navigations.empty());
}

TEST(BottomStrip, ShippedTemplateTurnsTheTypedTextIntoTheSendCommand) {
    // StripWorld writes its own small kn.txt, and this test is about the shipped one, so it starts
    // from TestWorld and has to initialise the timers itself.
    TestWorld t;
    t.copy_shipped_game();
    init_timers(t.w(), 0);
    RouteResult r = route_strip(t.w(), "about:kn");
    ASSERT_EQ(r.outcome, Outcome::show);
    // These strings tie the template's script to route_strip: typed text goes out behind
    // about:addmess= and button names behind about:, so renaming a command means changing both
    // sides. The off picture is expected because the chatter runs after init_timers.
    for (const char* needed :
         {"id=\"chatline\"", "'about:addmess=' + sent", "b___filter_off.gif", "'about:' + command",
          "go('clear');", "go('invent');", "go('pered');", "go('exit');"})
        EXPECT_NE(r.page.find(needed), std::string::npos) << needed;
    EXPECT_EQ(r.page.find("#kuku#"), std::string::npos);
    EXPECT_EQ(r.page.find("#gpath#"), std::string::npos);
}

}  // namespace
}  // namespace rg
