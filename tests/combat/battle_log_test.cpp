#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"
#include "combat/battle_log.h"
#include "test_world.h"

namespace rg {
namespace {

std::string entry(char c, size_t length) {
    return std::string(length, c) + "<br>\n\r<script>dv ()</script>";
}

TEST(BattleLog, TrimmedBeforeTheOldestEntryOnlyWhileTheUserIsOnASide) {
    TestWorld t;
    // Three entries, the log longer than 5500 characters (Cyrillic: counted as characters).
    std::string oldest = entry('a', 100);
    std::string middle = "Ж" + std::string(2999, 'b') + "<br>\n\r<script>dv ()</script>";
    std::string newest = entry('c', 2500);
    t.w().battle.log = newest + middle + oldest;
    ASSERT_GT(utf8_length(t.w().battle.log), 5500u);

    t.user().team = 0;
    prepend_battle_log(t.w(), "new");
    EXPECT_EQ(t.w().battle.log, "new" + newest + middle + oldest);

    t.w().battle.log = newest + middle + oldest;
    t.user().team = 1;
    prepend_battle_log(t.w(), "new");
    // The first p - 9 characters stay, p the position of the last "dv ()": the cut falls right
    // behind the carriage return in front of the oldest entry's "<script>".
    std::string kept = newest + middle + oldest.substr(0, 100 + 4 + 2);
    EXPECT_EQ(t.w().battle.log, "new" + kept);
    // The next entry trims again: what is left of the oldest entry goes.
    prepend_battle_log(t.w(), "next");
    EXPECT_EQ(t.w().battle.log.substr(0, 7), "nextnew");
    EXPECT_EQ(t.w().battle.log.find(std::string(100, 'a')), std::string::npos);
}

TEST(BattleLog, AShortLogIsNeverTrimmed) {
    TestWorld t;
    t.user().team = 2;
    t.w().battle.log = entry('x', 5000);
    prepend_battle_log(t.w(), "e");
    EXPECT_EQ(t.w().battle.log, "e" + entry('x', 5000));
}

}  // namespace
}  // namespace rg
