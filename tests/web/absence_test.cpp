// When a game in a tab ends for want of a page: five minutes with none connected, counted from
// the last page's leaving or the tab's opening, whichever came later.
#include "web/absence.h"

#include <gtest/gtest.h>

namespace rg {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(TabAbsence, FiveMinutesWithoutAPageEndTheGameAndNothingShorterDoes) {
    const Clock::time_point t0{};
    struct Case {
        const char* what;
        int64_t connected;
        Clock::duration last_left, opened, now;  // after t0
        std::optional<std::chrono::milliseconds> expected;
    };
    const Case cases[] = {
        {"a page connected: look again in five minutes", 1, 0s, 0s, 10min, 5min},
        {"the tab never connected: counted from its opening", 0, 0s, 0s, 4min, 1min},
        {"never connected for five minutes", 0, 0s, 0s, 5min, std::nullopt},
        {"a reload a moment ago", 0, 9min + 58s, 0s, 10min, 4min + 58s},
        {"a page left four minutes ago", 0, 6min, 0s, 10min, 1min},
        {"a page left five minutes ago", 0, 5min, 0s, 10min, std::nullopt},
        {"long gone, but the tab opened again a minute ago", 0, 1min, 9min, 10min, 4min},
        {"a part of a millisecond is waited whole", 0, 0s, 0s, 4min + 59s + 999500us, 1ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(until_absence_ends_game(c.connected, t0 + c.last_left, t0 + c.opened, t0 + c.now),
                  c.expected);
    }
}

}  // namespace
}  // namespace rg
