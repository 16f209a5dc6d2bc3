/*
 * Checks the chat lines the chatter makes up: their exact text, who speaks, whom they address and
 * how often they come. ChatterWorld fixes the clock and the user's level, and its tick feeds two
 * scripted draws to chatter_tick and hands back the last log line. Direct calls to
 * chatter_candidate give the same text without the spoken head. The last test reaches the chatter
 * through the timers instead.
 */
#include <gtest/gtest.h>

#include "app/timers.h"
#include "character/nicknames.h"
#include "chat/chatter.h"
#include "chat/room.h"
#include "test_world.h"

namespace rg {
namespace {

std::string nick(size_t i) {
    return std::string(nicknames[i]);
}

// The spoken head of `speaker` at 62:5.
std::string head(const std::string& speaker) {
    return "(br)(font class=date)62:5(/font)  [<span class=b1 oncontextmenu=\"OpenMenu()\">" +
           speaker + "</span>] ";
}

// Every name of the chatter's part of the list in the room: the drawn place i is nickname i.
std::vector<uint8_t> everyone() {
    std::vector<uint8_t> room;
    // Places are stored in one byte, so more than 256 of them would wrap round to 0.
    for (size_t n = 0; n < kRoomPlaces; ++n) room.push_back(static_cast<uint8_t>(n));
    return room;
}

struct ChatterWorld : TestWorld {
    ChatterWorld() {
        init_timers(w(), 0);
        w().play_time = 62 * 60 + 5;
        user().level = 7;
        w().chat.room = everyone();
    }
    // One tick with the given draws, everyone present; returns the line it appended.
    std::string tick(int i, int k) {
        // Good night and the death spell take the speaker out, so the list is refilled before each
        // tick. With speaker 40 gone, draw 40 would pick nickname 41.
        w().chat.room = everyone();
        w().rng.script = {i, k};
        const uint64_t before = w().rng.draws;
        chatter_tick(w());
        EXPECT_EQ(w().rng.draws - before, 2u);
        EXPECT_TRUE(w().rng.script.empty());
        // back() on an empty vector is undefined, so a missing line comes back as an empty string
        // and fails the comparison.
        return w().chat.log.empty() ? std::string() : w().chat.log.back();
    }
};

TEST(Chatter, EveryCandidateIsSpokenByTheDrawnNicknameInTheStatedForm) {
    ChatterWorld t;
    const size_t i = 40;
    const std::string n0 = nick(i), n1 = nick(i + 1), n2 = nick(i + 2);
    const std::string ad =
        "ВСЕМ ВСЕМ ВСЕМ ! Проводится набор в клан Стальные Вороны заходите на "
        "www.stalnye-vorony.example и подавайте заявки";
    std::string flood;
    // The flood repeats the speaker's head and the advertisement six times inside a single log
    // entry, so the log still grows by one.
    for (int n = 0; n < 6; ++n) flood += head(n0) + ad;
    const std::string texts[kChatterCandidates] = {
        "привет",
        "to [" + n1 + "] как дела ?",
        "ты откуда ?",
        "я из Молдовы",
        "я из Питера",
        "я из Москвы",
        "to [Полуночник] споки",
        "я ж говорил",
        "Ну кто на меня, на отца ?",
        "to [" + n1 +
            "] ты хуило ! (br)(font class=date)62:5(/font) <img src=\"#gpath#/sleep.gif\"> "
            "Паладин \"Velmar\" наложил заклятие молчания на \"" +
            n0 + "\", сроком на 15 минут  ",
        "Кровососы...",
        "А вы думали это просто летучие мыши ?",
        "(green)фуфуфу(/font)",
        "(b)(red)qqq(/font)(/b)",
        "(green)дай плизз 3 кр ?(/font)",
        "(red) " + ad + " " + flood +
            "(/font)(br)(font class=date)62:5(/font) <img src=\"#gpath#/death.gif\"> Паладин "
            "\"Velmar\" наложил заклинание смерти на \"" +
            n0 + "\"(/font)",
        "(green)to [" + n1 + "] давай поженимся ? ))(/font)",
        "(fuchsia)кто даст девушке кр ?\?(/font)",
        "Я ОТЕЦ",
        "(b) ХВАТИТ ФЛУДИТЬ !!! (/b)",
        "62:9 3 (3-3) на 3 (3-3) (" + n1 + "[7]) против (" + n2 +
            "[7]) Бой начнется через 6.2 мин., таймаут 3 минуты",
        "кал",
        "бла бла бла",
        "<font color=red>проверка</font>",
    };
    for (int k = 0; k < kChatterCandidates; ++k) {
        EXPECT_EQ(t.tick(static_cast<int>(i), k), head(n0) + texts[k]) << "candidate " << k;
        // The tick above may have removed the speaker; refilling keeps place 40 on the same
        // nickname for the direct call.
        t.w().chat.room = everyone();
        EXPECT_EQ(chatter_candidate(t.w(), static_cast<int>(i), k), texts[k]) << k;
    }
    EXPECT_EQ(t.w().chat.log.size(), static_cast<size_t>(kChatterCandidates));
}

TEST(Chatter, AddresseesAreTheSpeakersNeighboursInTheList) {
    // Places 218 and 219 show that neighbours do not wrap to the start: speaker 219 addresses
    // nickname 220 and names 221 as the opponent, so the nickname table must reach two past the
    // last speaker.
    for (int i : {0, 1, 100, 218, 219}) {
        ChatterWorld t;
        const auto at = static_cast<size_t>(i);
        EXPECT_EQ(t.tick(i, 1), head(nick(at)) + "to [" + nick(at + 1) + "] как дела ?") << i;
        EXPECT_NE(t.tick(i, 9).find("] ты хуило !"), std::string::npos);
        EXPECT_TRUE(t.w().chat.log.back().starts_with(head(nick(at)) + "to [" + nick(at + 1)));
        EXPECT_EQ(t.tick(i, 16),
                  head(nick(at)) + "(green)to [" + nick(at + 1) + "] давай поженимся ? ))(/font)");
        std::string battle = t.tick(i, 20);
        EXPECT_NE(battle.find("(" + nick(at + 1) + "[7]) против (" + nick(at + 2) + "[7])"),
                  std::string::npos)
            << i;
    }
}

TEST(Chatter, BattleAnnouncementWritesSecondsPlusFourAsTheyComeAndTheUsersLevel) {
    struct Case {
        uint32_t play_time;
        int level;
        const char* start;
    };
    // Four is added to the seconds with no carry: play time 56 gives 0:60, and 119, which is 1:59,
    // gives 1:63. Minutes are not folded into hours either, so 3725 gives 62:9.
    const Case cases[] = {
        {0, 0, "0:4 3 (3-3)"},    {55, 1, "0:59 3 (3-3)"},    {56, 2, "0:60 3 (3-3)"},
        {119, 3, "1:63 3 (3-3)"}, {3725, 21, "62:9 3 (3-3)"},
    };
    for (const auto& c : cases) {
        ChatterWorld t;
        t.w().play_time = c.play_time;
        t.user().level = c.level;
        std::string text = chatter_candidate(t.w(), 10, 20);
        EXPECT_TRUE(text.starts_with(c.start)) << text;
        const std::string lv = "[" + std::to_string(c.level) + "])";
        EXPECT_NE(text.find(nick(11) + lv + " против (" + nick(12) + lv), std::string::npos)
            << text;
    }
}

TEST(Chatter, DrawsTheSpeakerFirstThenTheCandidate) {
    ChatterWorld t;
    // Speaker 3 with candidate 0, not speaker 0 with candidate 3.
    EXPECT_EQ(t.tick(3, 0), head(nick(3)) + "привет");
    // Draws outside the ranges are clamped by the scripted generator to 219 and 23.
    EXPECT_EQ(t.tick(5000, 5000), head(nick(219)) + "<font color=red>проверка</font>");
}

TEST(Chatter, CandidatesOutsideTheirRangesAreEmpty) {
    ChatterWorld t;
    // Each pair breaks one limit by one step: speakers run from 0 to 219 and candidates from 0 to
    // 23.
    for (auto [i, k] : {std::pair{-1, 0}, {220, 0}, {0, -1}, {0, 24}})
        EXPECT_EQ(chatter_candidate(t.w(), i, k), "") << i << " " << k;
}

TEST(Chatter, RunningChatterAddsALineEverySevenSecondsAndRedrawsTheChat) {
    ChatterWorld t;
    t.w().chat.log.clear();
    for (int64_t ms = 1000; ms <= 21000; ms += 1000) fire_due_timers(t.w(), ms);
    EXPECT_EQ(t.w().chat.log.size(), 3u);
    EXPECT_EQ(t.platform.urls(Pane::wb2),
              (std::vector<std::string>{"about:addmess", "about:addmess", "about:addmess"}));
    set_timer(t.w(), TimerId::bottimer, false);
    // Three more periods pass with the timer off, and the count must stay at three.
    for (int64_t ms = 22000; ms <= 42000; ms += 1000) fire_due_timers(t.w(), ms);
    EXPECT_EQ(t.w().chat.log.size(), 3u);
}

}  // namespace
}  // namespace rg
