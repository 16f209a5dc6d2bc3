/*
 * Checks the hub that queues game events for the shell's stream. A test makes its own EventHub,
 * connects a stream and reads the queued events back as parsed JSON. Connecting queues a snapshot
 * of the present state, so tests about later events drain the stream once and drop that snapshot
 * first. Where a test uses a second thread, it waits in next_text for a wake-up rather than
 * reading with no wait.
 */
#include <gtest/gtest.h>

#include <thread>

#include "event_stream.h"
#include "web/event_hub.h"

namespace rg {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The events a stream holds now, parsed from its "data:" lines.
std::vector<json> drain(EventHub& hub, EventHub::Stream& s, bool* finished = nullptr) {
    // A wait of 0ms takes what is queued without blocking. The end flag is passed on only to
    // callers that give a pointer.
    bool done = false;
    std::string text = hub.next_text(s, 0ms, done);
    if (finished) *finished = done;
    return parse_events(text);
}

TEST(EventHub, ANewStreamStartsFromTheWindowAsItStands) {
    EventHub hub;
    hub.set_caption("Минут: 0, секунд: 5");
    hub.set_window("vhod", true);
    hub.set_window("regpl", true);
    hub.set_window("regpl", false);
    hub.set_menu(false, true);
    hub.set_tray(true);
    hub.add_box(2, {{"type", "box"}, {"id", 2}, {"text", "first"}});
    hub.add_box(3, {{"type", "box"}, {"id", 3}, {"text", "second"}});
    hub.add_box(4, {{"type", "box"}, {"id", 4}, {"text", "answered"}});
    hub.remove_box(4);
    hub.send({{"type", "navigate"}, {"pane", "wb"}, {"url", "/p/wb/"}});
    hub.set_desk(true, true);

    auto s = hub.connect();
    auto events = drain(hub, *s);
    // The exact list also shows what is left out: regpl was closed again, box 4 was removed, and
    // navigate was a one-time event that send() does not keep for later streams.
    EXPECT_EQ(event_types(events), (std::vector<std::string>{"caption", "menu", "desk", "tray",
                                                             "window", "box", "box"}));
    EXPECT_EQ(events[0]["text"], "Минут: 0, секунд: 5");
    EXPECT_EQ(events[1]["file"], false);
    EXPECT_EQ(events[1]["style"], "classic");
    EXPECT_EQ(events[2], (nlohmann::json{{"type", "desk"}, {"window", true}, {"ask", true}}));
    EXPECT_EQ(events[4]["name"], "vhod");
    // Waiting boxes come oldest first; the shell shows the newest.
    EXPECT_EQ(events[5]["id"], 2);
    EXPECT_EQ(events[6]["id"], 3);
}

TEST(EventHub, ANewerStreamReplacesTheOlderOne) {
    EventHub hub;
    auto first = hub.connect();
    drain(hub, *first);
    auto second = hub.connect();
    bool finished = false;
    // Connecting the second stream queues "replaced" in the first and ends it, so a single read
    // gives both the event and the end flag.
    auto old_events = drain(hub, *first, &finished);
    EXPECT_EQ(event_types(old_events), std::vector<std::string>{"replaced"});
    EXPECT_TRUE(finished);
    // Takes the second stream's own snapshot off, so that the caption set next is the only event
    // left to find.
    drain(hub, *second);
    hub.set_caption("x");
    EXPECT_TRUE(drain(hub, *first).empty());
    EXPECT_EQ(event_types(drain(hub, *second)), std::vector<std::string>{"caption"});
}

TEST(EventHub, AnOpenWindowKeepsItsLatestStateForReconnectingShells) {
    EventHub hub;
    hub.set_window("nastr", true, {{"state", {{"autorun", false}}}});
    hub.refresh_window("nastr", {{"state", {{"autorun", true}}}});
    hub.refresh_window("about", {{"state", 1}});  // not open: nothing to refresh
    auto s = hub.connect();
    auto events = drain(hub, *s);
    // Three state events come before the window, which puts it at index 3. A fifth event would
    // mean that refreshing "about" had opened it.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3]["name"], "nastr");
    EXPECT_EQ(events[3]["state"]["autorun"], true);
}

TEST(EventHub, BoxCloseIsSentOnceForAWaitingBox) {
    EventHub hub;
    auto s = hub.connect();
    drain(hub, *s);
    hub.add_box(1, {{"type", "box"}, {"id", 1}});
    hub.remove_box(1);
    // The box no longer waits by now, so this call must queue nothing; a second "boxclose" would
    // break the list below.
    hub.remove_box(1);
    auto events = drain(hub, *s);
    EXPECT_EQ(event_types(events), (std::vector<std::string>{"box", "boxclose"}));
    EXPECT_EQ(events[1]["id"], 1);
}

TEST(EventHub, TextsThatAreNotUtf8AreRepairedNotRefused) {
    EXPECT_NO_THROW(event_text({{"type", "caption"}, {"text", "bad \xFF text"}}));
    // The byte FF never occurs in UTF-8, and the JSON library throws on it by default. EF BF BD is
    // U+FFFD, the replacement character, in UTF-8.
    EXPECT_NE(event_text({{"text", "\xFF"}}).find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(EventHub, AWaitingStreamGetsAHeartbeatAndWakesForEvents) {
    EventHub hub;
    auto s = hub.connect();
    drain(hub, *s);
    bool finished = false;
    // In an event stream a line starting with a colon is a comment, so the heartbeat carries no
    // event to the shell.
    EXPECT_EQ(hub.next_text(*s, 10ms, finished), ": \n\n");
    EXPECT_FALSE(finished);
    std::thread sender([&] {
        // Gives the main thread time to be waiting already. If it is late, the caption is simply
        // queued and the test still passes.
        std::this_thread::sleep_for(50ms);
        hub.set_caption("later");
    });
    // A stream that did not wake would get only the heartbeat after the interval.
    std::string text = hub.next_text(*s, 60s, finished);
    sender.join();
    EXPECT_NE(text.find("later"), std::string::npos);
}

TEST(EventHub, ShuttingDownEndsStreamsAfterWhatTheyHold) {
    EventHub hub;
    auto s = hub.connect();
    drain(hub, *s);
    hub.send({{"type", "close"}});
    std::thread reader([&] {
        bool finished = false;
        std::string text;
        // The heartbeat is far longer than the grace: only the shutdown can wake the reader
        // in time.
        while (!finished) text += hub.next_text(*s, 60s, finished);
        EXPECT_NE(text.find("\"close\""), std::string::npos);
        hub.disconnect(s);
    });
    hub.shut_down(20s);
    // Checked before the join on purpose: the count is zero only if shut_down itself waited for
    // the reader to disconnect.
    EXPECT_EQ(hub.streams_connected(), 0);
    reader.join();
}

TEST(EventHub, AStreamFarBehindIsEndedInsteadOfGrowingWithoutBound) {
    EventHub hub;
    auto s = hub.connect();
    // Nothing is read meanwhile, so the 20000 captions pile up until the hub ends the stream; what
    // is left to read stays within 10000 events.
    for (int i = 0; i < 20000; ++i) hub.set_caption(std::to_string(i));
    bool finished = false;
    auto events = drain(hub, *s, &finished);
    EXPECT_TRUE(finished);
    EXPECT_LE(events.size(), 10000u);
}

}  // namespace
}  // namespace rg
