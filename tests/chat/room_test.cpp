/*
 * Checks who is in the chat room, how the list page shows them and when it is drawn again. The
 * tests draw the page through route_pane or move the room along with chatter_tick, then look at
 * w().chat.room, the last log line and the URLs sent to pane wb3. The room is a sorted list of
 * nickname numbers, and the binary searches here rely on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/commands.h"
#include "app/timers.h"
#include "character/nicknames.h"
#include "chat/chatter.h"
#include "chat/room.h"
#include "test_world.h"
#include "text_checks.h"

namespace rg {
namespace {

std::string nick(size_t n) {
    return std::string(nicknames[n]);
}

// The speaker of a chat line.
std::string speaker_of(const std::string& line) {
    const std::string open = "OpenMenu()\">";
    // The first marker is the one that counts, since the death spell line repeats spoken heads
    // further on. The line must have such a head.
    size_t from = line.find(open) + open.size();
    return line.substr(from, line.find("</span>", from) - from);
}

struct RoomWorld : TestWorld {
    RoomWorld() {
        init_timers(w(), 0);
        write_cp1251("room.txt", "<h>#roomcount#</h>#room#");
    }
    std::string tick(int i, int k) {
        // The room stays as the previous tick left it, so arrivals and departures add up over a
        // test.
        w().rng.script = {i, k};
        const uint64_t before = w().rng.draws;
        chatter_tick(w());
        EXPECT_EQ(w().rng.draws - before, 2u);  // the room draws nothing of its own
        return w().chat.log.back();
    }
};

TEST(ChatRoom, OpensWithItsCrowdAndListsTheUserFirst) {
    RoomWorld t;
    t.user().name = "Гость";
    t.user().level = 3;
    t.user().clan = 7;
    RouteResult r = route_pane(t.w(), Pane::wb3, "about:room");
    ASSERT_EQ(r.outcome, Outcome::show);
    ASSERT_EQ(t.w().chat.room.size(), kRoomOpening);
    EXPECT_TRUE(std::is_sorted(t.w().chat.room.begin(), t.w().chat.room.end()));
    EXPECT_TRUE(has(r.page, "<h>17</h>"));
    // One more than the crowd, because the user has a row but no entry in chat.room.
    EXPECT_EQ(occurrences(r.page, "<span class=\"nick\""), kRoomOpening + 1);
    // The user first, with level and clan badge.
    EXPECT_TRUE(has(r.page,
                    "<h>17</h><div class=\"who me\"><span class=\"nick\" "
                    "title=\"Написать\">Гость</span> [3] <span class=\"badge\">"));
    EXPECT_TRUE(has(r.page, "clan7.gif"));
    for (uint8_t n : t.w().chat.room)
        EXPECT_TRUE(has(r.page, ">" + nick(n) + "</span> [" + std::to_string(room_level(n)) + "]"))
            << nick(n);
    // A quarter of the people wear a clan badge.
    size_t clans = 0;
    for (size_t n = 0; n < kRoomPlaces; ++n) clans += room_clan(n) != 0;
    // One badge for each group of four places, plus one when a broken last group has at least two:
    // 220 places would give 55 + 0, 222 would give 55 + 1.
    EXPECT_EQ(clans, kRoomPlaces / 4 + (kRoomPlaces % 4 > 1));
    EXPECT_EQ(route_pane(t.w(), Pane::wb3, "about:blank").outcome, Outcome::allow);
}

TEST(ChatRoom, TheUsersNameIsShownAsTyped) {
    RoomWorld t;
    // The name holds a tag and the image path placeholder; writing # as &num; keeps the page's own
    // substitution away from the typed text.
    t.user().name = "<b>#gpath#";
    std::string page = route_pane(t.w(), Pane::wb3, "about:room").page;
    EXPECT_TRUE(has(page, ">&lt;b&gt;&num;gpath&num;</span>")) << page;
}

TEST(ChatRoom, AGreetingBringsANewcomerAndGoodNightOrTheDeathSpellSendsTheSpeakerAway) {
    RoomWorld t;
    open_room(t.w());
    // Place 14 is not in the opening crowd (0, 13, 26, ...): its person comes in and greets.
    std::string line = t.tick(14, 0);
    EXPECT_EQ(speaker_of(line), nick(14));
    EXPECT_TRUE(line.ends_with("] привет"));
    EXPECT_EQ(t.w().chat.room.size(), kRoomOpening + 1);
    EXPECT_TRUE(std::is_sorted(t.w().chat.room.begin(), t.w().chat.room.end()));
    EXPECT_EQ(t.platform.urls(Pane::wb3), std::vector<std::string>{"about:room"});

    // Place 13 is present: the next absent one greets.
    EXPECT_EQ(speaker_of(t.tick(13, 0)), nick(15));

    // Good night: the speaker (the (i mod P)-th present) leaves after the line.
    const size_t p = t.w().chat.room.size();
    // Read before the tick, which removes this entry from the list.
    const uint8_t leaving = t.w().chat.room[5 % p];
    EXPECT_EQ(speaker_of(t.tick(5, 6)), nick(leaving));
    EXPECT_EQ(t.w().chat.room.size(), p - 1);
    EXPECT_FALSE(std::binary_search(t.w().chat.room.begin(), t.w().chat.room.end(), leaving));
    const uint8_t struck = t.w().chat.room[0];
    t.tick(0, 15);
    EXPECT_FALSE(std::binary_search(t.w().chat.room.begin(), t.w().chat.room.end(), struck));
    // Two arrivals and two departures, with one redraw request for each.
    EXPECT_EQ(t.platform.urls(Pane::wb3).size(), 4u);

    // Anything else changes nothing and leaves the list as drawn.
    const std::vector<uint8_t> before = t.w().chat.room;
    route_pane(t.w(), Pane::wb3, "about:room");
    t.tick(3, 2);
    EXPECT_EQ(t.w().chat.room, before);
    EXPECT_EQ(t.platform.urls(Pane::wb3).size(), 4u);
}

TEST(ChatRoom, KeepsBetweenItsBoundsAndEverySpeakerIsPresent) {
    RoomWorld t;
    open_room(t.w());
    // The fixed seed makes the 3000 ticks repeat from run to run, so a failure can be reproduced.
    seed(t.w().rng, 7);
    std::set<size_t> sizes;
    for (int n = 0; n < 3000; ++n) {
        const std::vector<uint8_t> before = t.w().chat.room;
        const uint64_t draws = t.w().rng.draws;
        chatter_tick(t.w());
        ASSERT_EQ(t.w().rng.draws - draws, 2u);
        const std::string who = speaker_of(t.w().chat.log.back());
        bool known = false;
        // Both lists are searched: a newcomer is only in the one after the tick, a leaving speaker
        // only in the one before.
        for (uint8_t p : t.w().chat.room) known = known || nick(p) == who;
        for (uint8_t p : before) known = known || nick(p) == who;
        ASSERT_TRUE(known) << who;
        ASSERT_GE(t.w().chat.room.size(), kRoomMin);
        ASSERT_LE(t.w().chat.room.size(), kRoomMax);
        sizes.insert(t.w().chat.room.size());
    }
    // People did come and go.
    EXPECT_GT(sizes.size(), 3u);
}

TEST(ChatRoom, AFullRoomTakesNoNewcomerAndASmallOneLosesNobody) {
    RoomWorld t;
    t.w().chat.room.clear();
    // Only even places are filled, so place 21 is absent and its greeting would normally let its
    // person in. With the room full, the draw picks a speaker by position among those present.
    for (size_t n = 0; n < kRoomMax; ++n) t.w().chat.room.push_back(static_cast<uint8_t>(n * 2));
    EXPECT_EQ(speaker_of(t.tick(21, 0)), nick(t.w().chat.room[21 % kRoomMax]));
    EXPECT_EQ(t.w().chat.room.size(), kRoomMax);

    t.w().chat.room.resize(kRoomMin);
    t.tick(1, 6);
    t.tick(1, 15);
    EXPECT_EQ(t.w().chat.room.size(), kRoomMin);
}

TEST(ChatRoom, TheListIsDrawnAgainWhenTheUsersEntryChanges) {
    RoomWorld t;
    route_pane(t.w(), Pane::wb3, "about:room");
    // Candidate 2 moves nobody, so a redraw after it can only come from the user's entry, which
    // the tick compares with the list last drawn.
    t.tick(3, 2);
    EXPECT_TRUE(t.platform.urls(Pane::wb3).empty());
    t.user().level = 1;
    t.tick(3, 2);
    EXPECT_EQ(t.platform.urls(Pane::wb3), std::vector<std::string>{"about:room"});
}

}  // namespace
}  // namespace rg
