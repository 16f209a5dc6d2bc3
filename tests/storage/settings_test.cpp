/*
 * Checks that three tick boxes turn into one exact text in settings.set and back, and that an
 * accepted text sets the bottimer timer to the opposite of autorun. Each case builds a new
 * TestWorld and calls init_timers before touching the settings, so no case sees another's file.
 * Writing cases set the boxes and compare the file; reading cases plant a file and compare the
 * boxes, the timer or the navigations the fake platform recorded.
 */
#include <gtest/gtest.h>

#include "app/timers.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "storage/settings.h"
#include "test_world.h"

namespace rg {
namespace {

struct SettingsCase {
    bool autorun, avtosohr, sohrmin;
    const char* text;
};
// Each position holds its own number when its box is ticked and 0 otherwise, so autorun and
// sohrmin without avtosohr give checked=1-0-3.
constexpr SettingsCase kEight[] = {
    {false, false, false, "checked=0-0-0"}, {true, false, false, "checked=1-0-0"},
    {false, true, false, "checked=0-2-0"},  {false, false, true, "checked=0-0-3"},
    {true, true, false, "checked=1-2-0"},   {false, true, true, "checked=0-2-3"},
    {true, false, true, "checked=1-0-3"},   {true, true, true, "checked=1-2-3"},
};

std::string settings_file(const TestWorld& t) {
    std::string text;
    read_file_bytes(utf8_of(t.dir / "settings.set"), text);
    return text;
}

TEST(Settings, WritingGivesOneOfTheEightTextsAndSwitchesTheChatter) {
    for (const auto& c : kEight) {
        TestWorld t;
        init_timers(t.w(), 0);
        t.w().settings.set_autorun = c.autorun;
        t.w().settings.set_avtosohr = c.avtosohr;
        t.w().settings.set_sohrmin = c.sohrmin;
        ASSERT_TRUE(write_settings(t.w()));
        EXPECT_EQ(settings_file(t), c.text);
        EXPECT_EQ(timer_on(t.w(), TimerId::bottimer), !c.autorun) << c.text;
    }
}

// The boxes of a new world start unticked, so a position left at 0 can be expected to read as
// false here.
TEST(Settings, ReadingTicksTheBoxesOfTheDigitsPresent) {
    for (const auto& c : kEight) {
        TestWorld t;
        init_timers(t.w(), 0);
        write_file_bytes(utf8_of(t.dir / "settings.set"), c.text);
        read_settings(t.w());
        EXPECT_EQ(t.w().settings.set_autorun, c.autorun) << c.text;
        EXPECT_EQ(t.w().settings.set_avtosohr, c.avtosohr) << c.text;
        EXPECT_EQ(t.w().settings.set_sohrmin, c.sohrmin) << c.text;
        EXPECT_EQ(timer_on(t.w(), TimerId::bottimer), !c.autorun) << c.text;
    }
}

TEST(Settings, ABoxWhoseDigitIsAbsentKeepsItsState) {
    TestWorld t;
    init_timers(t.w(), 0);
    t.w().settings.set_avtosohr = true;
    write_file_bytes(utf8_of(t.dir / "settings.set"), "checked=1-0-0");
    read_settings(t.w());
    EXPECT_TRUE(t.w().settings.set_autorun);
    EXPECT_TRUE(t.w().settings.set_avtosohr);

    // All zeros is the exception: it clears every box, where 1-0-0 above left avtosohr ticked.
    write_file_bytes(utf8_of(t.dir / "settings.set"), "checked=0-0-0");
    read_settings(t.w());
    EXPECT_FALSE(t.w().settings.set_autorun || t.w().settings.set_avtosohr ||
                 t.w().settings.set_sohrmin);
}

TEST(Settings, AnyOtherContentChangesNothing) {
    // Only an exact match counts: a trailing newline, a leading space, other case, reordered or
    // extra digits all leave the state alone.
    for (const char* text : {"checked=1-2-3\n", "", "checked=1-2", "CHECKED=1-2-3", "checked=2-1-3",
                             " checked=0-0-0", "checked=1-2-3-4", "\x01\xFF garbage"}) {
        TestWorld t;
        init_timers(t.w(), 0);
        // A ticked box and a stopped timer make a wrongly accepted text visible: taking the one
        // with the leading space as 0-0-0 would clear sohrmin and start bottimer.
        t.w().settings.set_sohrmin = true;
        set_timer(t.w(), TimerId::bottimer, false);
        write_file_bytes(utf8_of(t.dir / "settings.set"), text);
        read_settings(t.w());
        EXPECT_FALSE(t.w().settings.set_autorun) << text;
        EXPECT_FALSE(t.w().settings.set_avtosohr) << text;
        EXPECT_TRUE(t.w().settings.set_sohrmin) << text;
        EXPECT_FALSE(timer_on(t.w(), TimerId::bottimer)) << text;
    }
}

// The strip's filter button shows whether the chatter speaks: whenever reading or writing the
// settings switches the chatter timer, the strip is drawn again; when it stays, nothing is.
TEST(Settings, AChangedChatterRedrawsTheStrip) {
    struct Case {
        const char* file;
        bool chatter_before;
        bool redrawn;
    };
    // A redraw depends on the timer changing, not on the file being read: 1-2-0 stops a running
    // timer, while 1-0-0 finds it already stopped.
    const Case cases[] = {
        {"checked=0-0-0", false, true},  // the square restarts a chatter switched off
        {"checked=1-2-0", true, true},   {"checked=0-2-3", true, false},
        {"checked=1-0-0", false, false}, {"garbage", false, false},
    };
    for (const Case& c : cases) {
        TestWorld t;
        init_timers(t.w(), 0);
        set_timer(t.w(), TimerId::bottimer, c.chatter_before);
        write_file_bytes(utf8_of(t.dir / "settings.set"), c.file);
        read_settings(t.w());
        EXPECT_EQ(t.platform.urls(Pane::wb1),
                  c.redrawn ? std::vector<std::string>{"about:kn"} : std::vector<std::string>{})
            << c.file;
    }
    // Writing with autorun off restarts the stopped timer, hence one navigation; with autorun on
    // it stays stopped, hence none.
    for (bool autorun : {false, true}) {
        TestWorld t;
        init_timers(t.w(), 0);
        set_timer(t.w(), TimerId::bottimer, false);
        t.w().settings.set_autorun = autorun;
        ASSERT_TRUE(write_settings(t.w()));
        EXPECT_EQ(t.platform.urls(Pane::wb1).size(), autorun ? 0u : 1u);
    }
}

// A TestWorld starts with an empty folder, so read_settings has to write the file itself.
TEST(Settings, AMissingFileIsCreatedUnticked) {
    TestWorld t;
    init_timers(t.w(), 0);
    read_settings(t.w());
    EXPECT_EQ(settings_file(t), "checked=0-0-0");
    EXPECT_TRUE(timer_on(t.w(), TimerId::bottimer));
}

}  // namespace
}  // namespace rg
