/*
 * Checks the rows of the experience table and how apply_experience pays them out. A player's up is
 * the index of the next row to reach: while exp is at least that row's threshold, its rewards are
 * added and up moves on. The table has to be filled first, which each test does for its own world.
 */
#include <gtest/gtest.h>

#include "character/levels.h"
#include "items/keys.h"
#include "test_world.h"

namespace rg {
namespace {

TEST(ExperienceTable, HoldsThePrintedRows) {
    TestWorld t;
    fill_experience_table(t.w());
    const auto& table = t.w().exp_table;
    struct Row {
        size_t index;
        uint32_t threshold;
        uint16_t money;
        uint8_t points;
        uint32_t kill;
        uint8_t level;
    };
    const Row rows[] = {
        {0, 20, 0, 1, 5, 0},
        {1, 45, 1, 1, 5, 0},
        {2, 75, 2, 1, 5, 0},
        {3, 110, 4, 3, 10, 1},
        {4, 160, 0, 1, 10, 0},
        {7, 350, 4, 1, 10, 0},
        {8, 410, 8, 3, 20, 1},
        {10, 670, 2, 1, 20, 0},
        {52, 300000, 700, 5, 5000, 1},
        {87, 23000000, 1000, 12, 65000, 1},
        {191, 800000000, 400, 80, 410000, 1},
        {245, 1800000000, 400, 1, 410000, 0},
        {248, 2000000000, 400, 1, 410000, 0},
        {249, 2100000000, 400, 6, 410000, 1},
    };
    for (const auto& r : rows) {
        const ExpRow& e = table[r.index];
        EXPECT_EQ(e.threshold, r.threshold) << r.index;
        EXPECT_EQ(e.money, r.money) << r.index;
        EXPECT_EQ(e.stat_points, r.points) << r.index;
        EXPECT_EQ(e.kill_exp, r.kill) << r.index;
        EXPECT_EQ(e.level_flag, r.level) << r.index;
    }
    // The 21 rows that raise the level, in rising order, so the loop can walk them with a single
    // position.
    const size_t level_rows[] = {3,  8,   14,  20,  26,  34,  42,  52,  62,  72, 87,
                                 99, 113, 127, 141, 157, 173, 191, 209, 229, 249};
    size_t next = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        // The bounds check comes first because next runs past the list after row 249.
        const bool is_level = next < std::size(level_rows) && level_rows[next] == i;
        EXPECT_EQ(table[i].level_flag, is_level ? 1 : 0) << i;
        next += is_level;
        if (!is_level) {
            EXPECT_GE(table[i].stat_points, 1) << i;
            EXPECT_LE(table[i].stat_points, 3) << i;
        }
        // Rows are passed one after another, so a threshold out of order would hold back the rows
        // behind it.
        if (i > 0) {
            EXPECT_GT(table[i].threshold, table[i - 1].threshold) << i;
        }
    }
}

TEST(ApplyExperience, PassesEveryReachedRowAtOnce) {
    struct Case {
        uint8_t up;
        uint32_t exp;
        uint8_t up_after;
        int level;
        uint16_t free_stats;
        double credits;
        uint16_t free_skills;
    };
    // With 110 experience rows 0 to 3 are passed: 1 + 1 + 1 + 3 = 6 points, 0 + 1 + 2 + 4 = 7
    // credits and one level. A threshold counts as reached when exp equals it, as 19 against 20
    // shows.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 19, 0, 0, 0, 0, 0},
        {0, 20, 1, 0, 1, 0, 0},
        {0, 110, 4, 1, 6, 7, 1},
        {0, 409, 8, 1, 10, 14, 1},
        {0, 410, 9, 2, 13, 22, 2},
        {4, 110, 4, 0, 0, 0, 0},  // rows already passed are not paid again
        {249, 2100000000, 250, 1, 6, 400, 1},
        {250, 4000000000u, 250, 0, 0, 0, 0},  // beyond the last row nothing more
        {255, 4000000000u, 255, 0, 0, 0, 0},  // a damaged save's row index
    };
    for (const auto& c : cases) {
        TestWorld t;
        fill_experience_table(t.w());
        player p;
        p.up = c.up;
        p.exp = c.exp;
        apply_experience(t.w(), p);
        EXPECT_EQ(p.up, c.up_after) << c.exp;
        EXPECT_EQ(p.level, c.level) << c.exp;
        EXPECT_EQ(p.free_stats, c.free_stats) << c.exp;
        EXPECT_EQ(p.credits, c.credits) << c.exp;
        EXPECT_EQ(p.free_skills, c.free_skills) << c.exp;
        // Each level gives one free_skills, one free_osob and one point of vinos, so a single
        // expected number serves for several fields.
        EXPECT_EQ(p.free_osob, c.free_skills) << c.exp;
        EXPECT_EQ(p.stats[stat::vinos], c.level) << c.exp;
    }
}

TEST(ApplyExperience, TheWholeTableGivesTwentyOneLevels) {
    TestWorld t;
    fill_experience_table(t.w());
    player p;
    // Above the last threshold of 2100000000, and too large for a signed 32-bit number.
    p.exp = 4000000000u;
    apply_experience(t.w(), p);
    EXPECT_EQ(p.level, 21);
    // One past the last row, 249, which marks the table as used up.
    EXPECT_EQ(p.up, 250);
}

}  // namespace
}  // namespace rg
