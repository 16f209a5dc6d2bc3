// The browser Platform on its own: a game loop run on the test's thread, a router of the test's
// own in place of the game's, and the events it sends read from a stream.
#include <gtest/gtest.h>

#include <fstream>

#include "app/shell.h"
#include "event_stream.h"
#include "test_world.h"
#include "web/web_platform.h"
#include "world/world.h"

namespace rg {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Commands of the test router; every call is written into the chat log as "<pane> <url>".
RouteResult test_router(World& w, Pane pane, std::string_view url) {
    // Indexed by the value of Pane, whose order is wb, wb2, wb3, wb1; a change of the enum's order
    // has to be made here as well.
    static constexpr const char* kNames[] = {"wb", "wb2", "wb3", "wb1"};
    // Logged before the command is carried out, so a command that throws or waits in a box is in
    // the log too.
    w.chat.log.push_back(std::string(kNames[static_cast<int>(pane)]) + " " + std::string(url));
    RouteResult r;
    if (url == "about:page") {
        r.outcome = Outcome::show;
        r.page = "<a href=\"about:next\">" + std::string(kNames[static_cast<int>(pane)]) + "</a>";
    } else if (url == "about:redirect") {
        r.outcome = Outcome::show;
        r.redirect = "about:page";
    } else if (url == "about:self") {
        // Asks for two things at once, a navigation of its own pane and a different redirect, so
        // that a test can see which one wins.
        w.platform.navigate(pane, "about:page");
        r.outcome = Outcome::show;
        r.redirect = "about:other";
    } else if (url == "about:others") {
        w.platform.navigate(Pane::wb2, "about:page");
        w.platform.navigate(Pane::wb1, "about:page");
        r.outcome = Outcome::show;
        r.page = "main";
    } else if (url == "about:box") {
        w.platform.message("Недостаточно денег для переезда", BoxKind::info, "");
        r.outcome = Outcome::show;
        r.redirect = "about:page";
    } else if (url == "about:blank") {
        r.outcome = Outcome::allow;
    } else if (url == "about:loop") {
        r.outcome = Outcome::show;
        r.redirect = "about:loop";
    } else if (url == "about:throws") {
        throw std::runtime_error("broken");
    }
    // An unknown command comes here with the untouched default result, which the platform answers
    // with keep.
    return r;
}

// Members are built in the order they are declared, and later ones take earlier ones: the platform
// takes the loop, the hub, the pages and the folder, and the World takes the platform. The order
// must stay.
struct Rig {
    TestWorld folder;
    GameLoop loop;
    EventHub hub;
    PanePages pages;
    WebPlatform platform{loop, hub, pages, folder.dir};
    World w{platform};
    std::shared_ptr<EventHub::Stream> stream = hub.connect();

    Rig() {
        platform.attach(w);
        platform.router = test_router;
        w.base_path = folder.dir.string();
        // Takes whatever was sent so far, so that a test counts only the events it causes.
        events();
    }
    // Runs the loop until everything posted so far has run.
    void settle() {
        // Tasks run in the order they were posted, so when this last one has run the earlier ones
        // have too. Tasks which those post in turn may still be waiting.
        bool done = false;
        loop.post([&] { done = true; });
        loop.run_until([&] { return done; });
    }
    std::vector<json> events() {
        bool finished = false;
        // The wait of 0 ms takes what is queued and returns at once. What was read is gone from
        // the stream, so a second call gives only newer events.
        std::string text = hub.next_text(*stream, 0ms, finished);
        return parse_events(text);
    }
    std::string page(Pane pane) {
        auto p = pages.get(pane);
        return p ? *p : std::string("(none)");
    }
};

TEST(WebPlatform, ABrowserNavigationStoresThePageAndAnswersWithTheView) {
    Rig r;
    // The view's address is answered, not the page itself, which is stored with its links
    // rewritten for the pane: about:next becomes /p/wb/next.
    PaneAnswer a = r.platform.browser_navigation(Pane::wb, "about:page");
    EXPECT_EQ(a.kind, PaneAnswer::Kind::view);
    EXPECT_EQ(a.url, "/p/wb/");
    EXPECT_EQ(r.page(Pane::wb), "<a href=\"/p/wb/next\">wb</a>");

    PaneAnswer keep = r.platform.browser_navigation(Pane::wb, "about:unknown");
    EXPECT_EQ(keep.kind, PaneAnswer::Kind::keep);
    EXPECT_EQ(r.page(Pane::wb), "<a href=\"/p/wb/next\">wb</a>");

    // The redirect is not followed here but left to the browser as an address of the pane:
    // about:page becomes /p/wb/page.
    PaneAnswer go = r.platform.browser_navigation(Pane::wb, "about:redirect");
    EXPECT_EQ(go.kind, PaneAnswer::Kind::go);
    EXPECT_EQ(go.url, "/p/wb/page");

    PaneAnswer blank = r.platform.browser_navigation(Pane::wb1, "about:blank");
    EXPECT_EQ(blank.kind, PaneAnswer::Kind::view);
    EXPECT_EQ(blank.url, "/p/wb1/");
    EXPECT_EQ(r.page(Pane::wb1), "");
}

TEST(WebPlatform, AFailingCommandKeepsThePage) {
    Rig r;
    r.platform.browser_navigation(Pane::wb, "about:page");
    // The exception ends inside the platform, and the answer is the same as for an unknown
    // command.
    EXPECT_EQ(r.platform.browser_navigation(Pane::wb, "about:throws").kind, PaneAnswer::Kind::keep);
    EXPECT_EQ(r.page(Pane::wb), "<a href=\"/p/wb/next\">wb</a>");
}

TEST(WebPlatform, ANavigationOfTheCommandsOwnPaneIsItsLaterRedirect) {
    Rig r;
    // The navigation to about:page wins over the returned redirect to about:other.
    PaneAnswer a = r.platform.browser_navigation(Pane::wb, "about:self");
    EXPECT_EQ(a.kind, PaneAnswer::Kind::go);
    EXPECT_EQ(a.url, "/p/wb/page");
    // Had the navigation also been posted to the loop, settle() would have run it and the log
    // would have a second entry.
    r.settle();
    EXPECT_EQ(r.w.chat.log, std::vector<std::string>{"wb about:self"});
}

TEST(WebPlatform, OtherPanesNavigateAfterTheCommandAndTheirViewsAreRefreshed) {
    Rig r;
    PaneAnswer a = r.platform.browser_navigation(Pane::wb, "about:others");
    EXPECT_EQ(a.kind, PaneAnswer::Kind::view);
    // Nothing of the other panes ran inside the command.
    EXPECT_EQ(r.w.chat.log, std::vector<std::string>{"wb about:others"});
    r.settle();
    EXPECT_EQ(r.w.chat.log,
              (std::vector<std::string>{"wb about:others", "wb2 about:page", "wb1 about:page"}));
    EXPECT_EQ(r.page(Pane::wb2), "<a href=\"/p/wb2/next\">wb2</a>");
    // wb gets no event, since its view went back as the answer; the other two are told in the
    // order in which the command asked.
    auto events = r.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (json{{"type", "navigate"}, {"pane", "wb2"}, {"url", "/p/wb2/"}}));
    EXPECT_EQ(events[1], (json{{"type", "navigate"}, {"pane", "wb1"}, {"url", "/p/wb1/"}}));
}

TEST(WebPlatform, EngineNavigationsFollowRedirectsAsFarAsABrowserWould) {
    Rig r;
    // No browser is waiting here to follow a redirect, so the platform does it itself and sends
    // one event at the end, not one per step.
    r.platform.engine_navigation(Pane::wb3, "about:redirect");
    EXPECT_EQ(r.page(Pane::wb3), "<a href=\"/p/wb3/next\">wb3</a>");
    EXPECT_EQ(event_types(r.events()), std::vector<std::string>{"navigate"});

    r.w.chat.log.clear();
    r.platform.engine_navigation(Pane::wb3, "about:loop");
    // The chain is cut after 20 commands: the first one and 19 redirects.
    EXPECT_EQ(r.w.chat.log.size(), 20u);

    r.platform.engine_navigation(Pane::wb3, "about:unknown");
    EXPECT_TRUE(r.events().size() == 1);  // the loop's page; nothing for the unknown command
}

TEST(WebPlatform, ShowPageStoresAndPushesThePage) {
    Rig r;
    r.platform.show_page(Pane::wb2, "<a href='about:main_chat'>");
    // Links in single quotes are rewritten as well and keep their quotes.
    EXPECT_EQ(r.page(Pane::wb2), "<a href='/p/wb2/main_chat'>");
    EXPECT_EQ(r.events().at(0)["url"], "/p/wb2/");
}

TEST(WebPlatform, ALateNavigationReachesThePaneThroughTheEventStream) {
    Rig r;
    r.platform.deliver_late(Pane::wb, {PaneAnswer::Kind::go, "/p/wb/vokz"});
    // keep leaves the pane as it is, so the three deliveries make two events.
    r.platform.deliver_late(Pane::wb, {PaneAnswer::Kind::keep, ""});
    r.platform.deliver_late(Pane::wb2, {PaneAnswer::Kind::view, "/p/wb2/"});
    auto events = r.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (json{{"type", "navigate"}, {"pane", "wb"}, {"url", "/p/wb/vokz"}}));
    EXPECT_EQ(events[1]["pane"], "wb2");
}

TEST(WebPlatform, ABoxInsideACommandKeepsTimersAndOtherPanesGoing) {
    Rig r;
    int ticks = 0;
    int ticks_at_answer = -1;
    // The timer is due only while the box's nested loop runs, and its third tick answers.
    r.loop.set_timers({[&] { return r.loop.depth() > 1 && ticks < 3 ? int64_t{0} : int64_t{-1}; },
                       [&](int64_t) {
                           // The work is posted, not done in the tick, and in this order: the
                           // other pane navigates first and the answer comes after it, so both run
                           // in the box's nested loop.
                           if (++ticks == 3) {
                               r.loop.post(
                                   [&] { r.platform.engine_navigation(Pane::wb2, "about:page"); });
                               r.loop.post([&] {
                                   ticks_at_answer = ticks;
                                   EXPECT_EQ(r.platform.answer_box(1, true), 204);
                               });
                           }
                       }});
    std::optional<PaneAnswer> answer;
    // The command is posted so that its box's loop is nested in run_until() and depth() goes above
    // 1, which is what the timer's condition looks at.
    r.loop.post([&] { answer = r.platform.browser_navigation(Pane::wb, "about:box"); });
    r.loop.run_until([&] { return answer.has_value(); });

    EXPECT_EQ(ticks_at_answer, 3);
    EXPECT_EQ(answer->kind, PaneAnswer::Kind::go);
    EXPECT_EQ(answer->url, "/p/wb/page");
    // wb2 ran while the command of wb was still waiting. The redirect of wb is only answered;
    // nobody follows it here, so it is not logged.
    EXPECT_EQ(r.w.chat.log, (std::vector<std::string>{"wb about:box", "wb2 about:page"}));
    auto events = r.events();
    EXPECT_EQ(event_types(events), (std::vector<std::string>{"box", "navigate", "boxclose"}));
    // The empty title given by the command becomes "Ристград", and ids count from 1 in a new
    // platform.
    EXPECT_EQ(events[0], (json{{"type", "box"},
                               {"id", 1},
                               {"kind", "info"},
                               {"title", "Ристград"},
                               {"text", "Недостаточно денег для переезда"}}));
}

TEST(WebPlatform, BoxesAnsweredOutOfOrderReturnNewestFirst) {
    Rig r;
    std::vector<std::string> returned;
    // The four tasks nest: A's box runs the loop that starts B, and B's box runs the loop that
    // takes both answers. A call can return only after those started inside it have, so B comes
    // back before A though A was answered first.
    r.loop.post([&] {
        r.platform.message("A", BoxKind::warning, "Зарвик");
        returned.push_back("A");
    });
    r.loop.post([&] {
        r.platform.message("B", BoxKind::info, "");
        returned.push_back("B");
    });
    r.loop.post([&] { EXPECT_EQ(r.platform.answer_box(1, json()), 204); });
    r.loop.post([&] {
        // A is answered, yet B still holds the loop; A leaves the shell's state at once.
        EXPECT_TRUE(returned.empty());
        EXPECT_EQ(r.platform.answer_box(2, true), 204);
    });
    r.loop.run_until([&] { return returned.size() == 2; });
    EXPECT_EQ(returned, (std::vector<std::string>{"B", "A"}));
    auto events = r.events();
    EXPECT_EQ(event_types(events),
              (std::vector<std::string>{"box", "box", "boxclose", "boxclose"}));
    EXPECT_EQ(events[0]["kind"], "warning");
    EXPECT_EQ(events[0]["title"], "Зарвик");
    EXPECT_EQ(events[2]["id"], 1);
}

TEST(WebPlatform, BoxesNestNoDeeperThanTheBoundAndCommandsBeyondItAreRefused) {
    Rig r;
    // Every navigation of the engine's own opens a box that nobody answers, each inside the one
    // before (the player's commands wait for the first box, see the next test).
    for (int i = 0; i < kMaxOpenBoxes + 8; ++i)
        r.loop.post([&] { r.platform.engine_navigation(Pane::wb3, "about:box"); });
    size_t ran = 0;
    bool answered = false;
    // This task was posted last and so runs inside the innermost box. With a bound of 4, say, 12
    // navigations were posted: 4 opened boxes 1 to 4, 8 were refused, and box 5 is the notice.
    r.loop.post([&] {
        // Read before the answers, as an answered navigation goes on to its redirect and adds to
        // the log.
        ran = r.w.chat.log.size();
        for (int64_t id = kMaxOpenBoxes + 1; id >= 1; --id)
            EXPECT_EQ(r.platform.answer_box(id, json()), 204) << id;
        answered = true;
    });
    r.loop.run_until([&] { return answered; });
    EXPECT_EQ(ran, static_cast<size_t>(kMaxOpenBoxes));

    // The refused commands are told of once, in a box that holds no loop.
    auto events = r.events();
    std::vector<json> boxes;
    for (const auto& e : events)
        if (e["type"] == "box") boxes.push_back(e);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(kMaxOpenBoxes + 1));
    EXPECT_EQ(boxes.back()["text"], std::string(kTooManyBoxes));
    EXPECT_EQ(boxes.back()["kind"], "warning");

    // With the boxes answered, commands run again.
    r.loop.post([&] { r.platform.browser_navigation(Pane::wb, "about:page"); });
    r.settle();
    EXPECT_EQ(r.w.chat.log.back(), "wb about:page");
    // Each answered navigation followed its redirect; the refused ones never ran.
    EXPECT_EQ(r.w.chat.log.size(), static_cast<size_t>(2 * kMaxOpenBoxes + 1));
}

// A box is modal: while it waits, whatever the player sends (any pane, any tab, the shell's
// windows) is refused and runs nothing; the engine's own navigations and the timers go on.
TEST(WebPlatform, WhileABoxWaitsThePlayersCommandsAreRefused) {
    Rig r;
    int ticks = 0;
    r.loop.set_timers({[&] { return r.loop.depth() > 1 && ticks < 1 ? int64_t{0} : int64_t{-1}; },
                       [&](int64_t) { ++ticks; }});
    std::optional<PaneAnswer> answer;
    r.loop.post([&] { answer = r.platform.browser_navigation(Pane::wb, "about:box"); });
    std::vector<PaneAnswer::Kind> refused;
    // Posted after the command, so it runs in the nested loop of the command's box. The answer has
    // to come last, because after it the refused commands would be let through.
    r.loop.post([&] {
        for (Pane p : {Pane::wb, Pane::wb2, Pane::wb3, Pane::wb1})
            refused.push_back(r.platform.browser_navigation(p, "about:page").kind);
        r.platform.ui_action("about.key", {{"key", "s"}});
        r.platform.ui_action("menu.Save", {});
        r.platform.engine_navigation(Pane::wb2, "about:page");
        EXPECT_EQ(r.platform.answer_box(1, true), 204);
    });
    r.loop.run_until([&] { return answer.has_value(); });
    EXPECT_EQ(refused, std::vector<PaneAnswer::Kind>(4, PaneAnswer::Kind::keep));
    EXPECT_EQ(ticks, 1);
    // Neither the panes' commands nor the two actions of the shell reached the router; the
    // engine's navigation did.
    EXPECT_EQ(r.w.chat.log, (std::vector<std::string>{"wb about:box", "wb2 about:page"}));
    EXPECT_EQ(r.page(Pane::wb1), "");
    // Answered, the box lets the player's commands through again.
    EXPECT_EQ(r.platform.browser_navigation(Pane::wb1, "about:page").kind, PaneAnswer::Kind::view);
    EXPECT_EQ(r.w.chat.log.back(), "wb1 about:page");
}

TEST(WebPlatform, AnswersABoxDoesNotTakeAreRefused) {
    Rig r;
    std::ofstream(r.folder.dir / "Alpha.rgsav") << "a";
    std::ofstream(r.folder.dir / "Beta.rgsav") << "b";
    std::optional<bool> yes;
    // Two levels: the outer one is empty until choose_save_file() has returned, the inner one if
    // the player chose nothing.
    std::optional<std::optional<std::string>> file, cancelled;
    bool info_done = false;
    r.loop.post([&] { yes = r.platform.ask_yes_no("Зарвик", "Вы действительно хотите выйти ?"); });
    r.loop.post([&] {
        // A yes/no box takes only true or false. A refused value (400) leaves the box open, so the
        // proper answer below still works.
        for (const json& bad : {json("x"), json(1), json(), json::array()})
            EXPECT_EQ(r.platform.answer_box(1, bad), 400) << bad;
        EXPECT_EQ(r.platform.answer_box(99, true), 404);
        EXPECT_EQ(r.platform.answer_box(1, false), 204);
        // An answered box is gone at once, even though ask_yes_no() has not yet returned: this
        // task still runs inside its loop.
        EXPECT_EQ(r.platform.answer_box(1, true), 404);
    });
    r.loop.run_until([&] { return yes.has_value(); });
    EXPECT_EQ(yes, false);

    r.loop.post([&] { file = r.platform.choose_save_file(); });
    r.loop.post([&] {
        // Only a name from the list offered is taken: Gamma.rgsav does not exist, the path leads
        // out of the folder, and true is no name.
        for (const json& bad : {json("Gamma.rgsav"), json("../Alpha.rgsav"), json(true)})
            EXPECT_EQ(r.platform.answer_box(2, bad), 400) << bad;
        EXPECT_EQ(r.platform.answer_box(2, "Beta.rgsav"), 204);
    });
    r.loop.run_until([&] { return file.has_value(); });
    EXPECT_EQ(*file, "Beta.rgsav");

    r.loop.post([&] { cancelled = r.platform.choose_save_file(); });
    // null, refused by the yes/no box, cancels the choice here.
    r.loop.post([&] { EXPECT_EQ(r.platform.answer_box(3, json()), 204); });
    r.loop.run_until([&] { return cancelled.has_value(); });
    EXPECT_FALSE(cancelled->has_value());

    r.loop.post([&] {
        r.platform.message("x", BoxKind::info, "");
        info_done = true;
    });
    r.loop.post([&] {
        // A message can only be acknowledged, so false is refused while true is taken.
        EXPECT_EQ(r.platform.answer_box(4, false), 400);
        EXPECT_EQ(r.platform.answer_box(4, "x"), 400);
        EXPECT_EQ(r.platform.answer_box(4, true), 204);
    });
    r.loop.run_until([&] { return info_done; });

    auto events = r.events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0]["kind"], "yesno");
    // Index 2, because the question's box and its boxclose come before it. The list holds just the
    // names of the saves, without their folder.
    EXPECT_EQ(events[2], (json{{"type", "choose"},
                               {"id", 2},
                               {"title", "Открыть"},
                               {"filter", "Save RG (*.rgsav)"},
                               {"files", {"Alpha.rgsav", "Beta.rgsav"}}}));
}

TEST(WebPlatform, ClosingReleasesWaitingBoxesWithTheirDefaults) {
    Rig r;
    std::optional<bool> yes;
    r.loop.post([&] { yes = r.platform.ask_yes_no("Зарвик", "Вы действительно хотите выйти ?"); });
    r.loop.post([&] { r.platform.close_by_user(); });
    // Without a condition the loop runs until it is stopped, which close_by_user() brings about
    // from inside the waiting box.
    r.loop.run_until(nullptr);
    EXPECT_EQ(yes, false);
    EXPECT_TRUE(r.loop.stopped());
    EXPECT_FALSE(r.loop.post([] {}));
    auto t = event_types(r.events());
    EXPECT_NE(std::find(t.begin(), t.end(), "close"), t.end());
}

// The shell's close button is the main window's close: with play unsaved it asks the question of
// "Выход", "Нет" preset, and "Нет" keeps the game; the system's request to end does not ask.
TEST(WebPlatform, TheCloseButtonAsksBeforeUnsavedPlayIsLost) {
    Rig r;
    r.w.user().name = "Забывчивый";  // never saved
    bool first = false;
    r.loop.post([&] {
        r.platform.ui_action("window.close", {});
        first = true;
    });
    r.loop.post([&] { EXPECT_EQ(r.platform.answer_box(1, false), 204); });
    r.loop.run_until([&] { return first; });
    EXPECT_FALSE(r.loop.stopped());
    // Reading the events empties the stream, so a "close" found at the end can only come from the
    // second press.
    std::vector<json> boxes;
    for (const json& e : r.events())
        if (e["type"] == "box") boxes.push_back(e);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["kind"], "yesno");
    EXPECT_EQ(boxes[0]["title"], "Зарвик");
    EXPECT_EQ(boxes[0]["text"], "Выйти из игры? Несохранённые изменения будут потеряны.");
    EXPECT_EQ(boxes[0]["preset"], "no");

    r.loop.post([&] { r.platform.ui_action("window.close", {}); });
    // Ids go on counting, so the second question is box 2. This time the answer lets the close go
    // through, which stops the loop and ends run_until(nullptr).
    r.loop.post([&] { EXPECT_EQ(r.platform.answer_box(2, true), 204); });
    r.loop.run_until(nullptr);
    EXPECT_TRUE(r.loop.stopped());
    auto t = event_types(r.events());
    EXPECT_NE(std::find(t.begin(), t.end(), "close"), t.end());
}

TEST(WebPlatform, WindowsCarryTheSettingsAndTheExperienceRows) {
    Rig r;
    r.w.settings.set_avtosohr = true;
    open_window(r.w, Window::nastr);
    open_window(r.w, Window::tableopit);
    auto events = r.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              (json{{"type", "window"},
                    {"name", "nastr"},
                    {"open", true},
                    {"state", {{"autorun", false}, {"avtosohr", true}, {"sohrmin", false}}}}));
    // An empty experience table has no rows to show.
    EXPECT_FALSE(events[1].contains("rows"));

    // A shell that connects later sees the boxes as they are now.
    r.w.settings.set_sohrmin = true;
    // The action changes nothing itself, but after it the state kept for shells that connect later
    // holds the new setting.
    r.platform.ui_action("nastr.nothing", {});
    auto late = r.hub.connect();
    bool finished = false;
    std::string text = r.hub.next_text(*late, 0ms, finished);
    EXPECT_NE(text.find("\"sohrmin\":true"), std::string::npos);

    // Done after the late shell took over, so the first stream, which events() reads, hears
    // nothing of the window being closed.
    r.platform.close_window(Window::nastr);
    // With auto-save ticked leaving no longer asks (the older stream heard that first).
    EXPECT_EQ(event_types(r.events()), (std::vector<std::string>{"desk", "replaced"}));
}

TEST(WebPlatform, TheExperienceTableWindowShowsEveryStep) {
    Rig r;
    for (size_t i = 0; i < r.w.exp_table.size(); ++i) {
        // The values differ from step to step, so a row shifted by one would be noticed: the
        // fourth step gets threshold 40 and money 3.
        r.w.exp_table[i].threshold = static_cast<uint32_t>(10 * (i + 1));
        r.w.exp_table[i].money = static_cast<uint16_t>(i);
        r.w.exp_table[i].stat_points = 1;
    }
    // One flagged step is enough to show the first column counting: it is 0 in the first row, 1 in
    // the fourth and still 1 in the last.
    r.w.exp_table[3].level_flag = 1;
    r.platform.open_window(Window::tableopit);
    auto events = r.events();
    ASSERT_EQ(events.size(), 1u);
    const json& rows = events[0]["rows"];
    ASSERT_EQ(rows.size(), 250u);
    EXPECT_EQ(rows[0], (json{"0", "1", "10", "+1", "0", "", ""}));
    EXPECT_EQ(rows[3], (json{"1", "4", "40", "+1", "3", "+1", "+1"}));
    EXPECT_EQ(rows[249][0], "1");
}

TEST(WebPlatform, MenuAndTrayReachTheShell) {
    Rig r;
    r.platform.set_file_entries_visible(false);
    r.platform.set_menu_style(MenuStyle::classic);
    r.platform.minimize_to_tray();
    r.platform.restore_from_tray();
    auto events = r.events();
    ASSERT_EQ(events.size(), 4u);
    // A menu event carries both values, so this second one repeats the hidden file entries of the
    // first call.
    EXPECT_EQ(events[1], (json{{"type", "menu"}, {"file", false}, {"style", "classic"}}));
    EXPECT_EQ(events[2], (json{{"type", "tray"}, {"shown", true}}));
    EXPECT_EQ(events[3], (json{{"type", "tray"}, {"shown", false}}));
}

TEST(WebPlatform, OnlyServedDocumentsAreOpened) {
    Rig r;
    r.platform.open_document("info/Игрок.html");
    // This path leaves the folder and the next one is a save, not a page, so both calls are
    // dropped without an event.
    r.platform.open_document("../secret.html");
    r.platform.open_document("Игрок.rgsav");
    auto events = r.events();
    ASSERT_EQ(events.size(), 1u);
    // The name goes out as percent-encoded UTF-8: И is the bytes D0 98, hence %D0%98, while the
    // slash and .html stay as they are.
    EXPECT_EQ(events[0]["url"], "/info/%D0%98%D0%B3%D1%80%D0%BE%D0%BA.html");
}

}  // namespace
}  // namespace rg
