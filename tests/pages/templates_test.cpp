/*
 * Checks template loading, duration texts, the clock caption, health regeneration and the timers.
 * Time does not run by itself here: the tests pass milliseconds to fire_due_timers or set now_ms
 * and play_time, so no result depends on the speed of the machine. init_timers has to come before
 * timers are fired or switched.
 */
#include <gtest/gtest.h>

#include "app/timers.h"
#include "base/cp1251.h"
#include "base/text.h"
#include "character/regeneration.h"
#include "pages/command.h"
#include "pages/templates.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(Templates, LineBreaksOfATemplateAreDropped) {
    TestWorld t;
    t.write_cp1251("two.txt", "abc\r\ndef\nghi\r");
    EXPECT_EQ(load_template(t.w(), "two.txt"), "abcdefghi");
    EXPECT_THROW(load_template(t.w(), "missing.txt"), CommandError);
}

TEST(Templates, AChangedFileIsReadAgain) {
    TestWorld t;
    t.write_cp1251("page.txt", "первая");
    EXPECT_EQ(load_template(t.w(), "page.txt"), "первая");
    // The two texts differ in length, so the change shows in the file's size even if both writes
    // get the same time stamp.
    t.write_cp1251("page.txt", "вторая версия");
    EXPECT_EQ(load_template(t.w(), "page.txt"), "вторая версия");
    std::filesystem::remove(t.dir / "page.txt");
    EXPECT_THROW(load_template(t.w(), "page.txt"), CommandError);
}

// Seconds appear only when there are no full minutes: 3725 is 1 h 2 min 5 s and loses its 5, while
// 3605 has no minutes and keeps it. The largest 16-bit value, 65535, is 18 h 12 min 15 s.
TEST(Templates, DurationTextNamesHoursMinutesOrSeconds) {
    struct Case {
        uint16_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {3725, "1 часов 2 мин. "},
        {3605, "1 часов 5 сек."},
        {45, "45 сек."},
        {0, "0 сек."},
        {360, "6 мин. "},
        {3660, "1 часов 1 мин. "},
        {65535, "18 часов 12 мин. "},
    };
    for (const auto& c : cases) EXPECT_EQ(duration_text(c.seconds), c.text) << c.seconds;
}

TEST(Clock, CaptionCountsMinutesAndSecondsAndMarksTheCommission) {
    TestWorld t;
    init_timers(t.w(), 0);
    fire_due_timers(t.w(), 1000);
    ASSERT_FALSE(t.platform.captions.empty());
    EXPECT_EQ(t.platform.captions.back(), "Минут: 0, секунд: 0");
    EXPECT_TRUE(t.w().trade.sell_refresh && t.w().trade.buy_refresh);
    // Cleared by hand, so that the second tick shows whether it sets them again.
    t.w().trade.sell_refresh = t.w().trade.buy_refresh = false;
    t.w().play_time = 3725;
    fire_due_timers(t.w(), 2000);
    EXPECT_EQ(t.platform.captions.back(), "Минут: 62, секунд: 5");
    EXPECT_FALSE(t.w().trade.sell_refresh);
    // The caption above still showed 3725 seconds, so the count goes up after the caption is
    // written.
    EXPECT_EQ(t.w().play_time, 3726u);
}

TEST(Regeneration, HealthRisesByItsShareAndNeverPassesTheMaximum) {
    TestWorld t;
    t.user().props[10] = 100;
    t.user().hp = 99.5;
    regen_tick(t.w(), 100);
    EXPECT_EQ(t.user().hp, 100);
    t.user().props[10] = 400;
    t.user().hp = 0;
    // Forty ticks from zero must fill the health completely and then hold it at the maximum.
    for (int i = 0; i < 40; ++i) regen_tick(t.w(), 40);
    EXPECT_EQ(t.user().hp, 400);
    t.user().props[10] = 120;
    // Health already above the maximum is left alone and not pulled down to 120.
    t.user().hp = 150;
    regen_tick(t.w(), 100);
    EXPECT_EQ(t.user().hp, 150);
}

TEST(Timers, ATimerSwitchedOnStartsItsIntervalAndADisabledOneNeverFires) {
    TestWorld t;
    init_timers(t.w(), 0);
    // With these three off, only the clock and the small room can fire below.
    set_timer(t.w(), TimerId::bottimer, false);
    set_timer(t.w(), TimerId::savegame, false);
    set_timer(t.w(), TimerId::healthRegenTimer, false);
    t.w().now_ms = 500;
    set_timer(t.w(), TimerId::regenhpmal, true);
    EXPECT_EQ(fire_due_timers(t.w(), 1000), 1);  // only the clock
    EXPECT_EQ(fire_due_timers(t.w(), 1500), 1);  // the small room, 1000 ms after switching on
    // The clock fired at 1000 and is due again at 2000, before the small room's next turn at 2500.
    EXPECT_EQ(next_timer_due(t.w()), 2000);
}

}  // namespace
}  // namespace rg
