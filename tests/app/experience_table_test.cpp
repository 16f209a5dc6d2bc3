/*
 * Checks the texts experience_table_rows builds from w.exp_table: none for an unfilled table, then
 * 250 rows whose first column is the level reached so far.
 */
#include <gtest/gtest.h>

#include "app/experience_table.h"
#include "test_world.h"
#include "world/world.h"

namespace rg {
namespace {

TEST(ExperienceTable, OneRowPerStepNumberedFromOneWithTheLevelsItRaises) {
    TestWorld t;
    World& w = t.w();
    EXPECT_TRUE(experience_table_rows(w).empty());  // not filled yet
    for (size_t i = 0; i < w.exp_table.size(); ++i) {
        w.exp_table[i].threshold = static_cast<uint32_t>(10 * (i + 1));
        w.exp_table[i].money = static_cast<uint16_t>(i);
        w.exp_table[i].stat_points = 1;
    }
    // Indexes 3 and 7 raise the level to 1 and 2; rows[3] shows threshold 10 * 4 = 40 and money 3,
    // and the last row still stands at level 2.
    w.exp_table[3].level_flag = 1;
    w.exp_table[7].level_flag = 1;
    std::vector<ExperienceRow> rows = experience_table_rows(w);
    ASSERT_EQ(rows.size(), 250u);
    EXPECT_EQ(rows[0], (ExperienceRow{"0", "1", "10", "+1", "0", "", ""}));
    EXPECT_EQ(rows[3], (ExperienceRow{"1", "4", "40", "+1", "3", "+1", "+1"}));
    EXPECT_EQ(rows[7], (ExperienceRow{"2", "8", "80", "+1", "7", "+1", "+1"}));
    EXPECT_EQ(rows[249][0], "2");
}

}  // namespace
}  // namespace rg
