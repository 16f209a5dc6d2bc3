// The bonus page "bonusi.htm" as the game folder ships it tells the rewards of the experience
// table the game runs on: its table's ranges of free stat points and of money, for a normal step
// and for a level, are those of the table's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>

#include "system/files.h"
#include "character/levels.h"
#include "fake_platform.h"
#include "world/world.h"

namespace {

struct Range {
    long lo = 0, hi = 0;
};

// The two "от A до B" cells of the page's row that starts with `label`.
std::pair<Range, Range> page_row(const std::string& page, const std::string& label) {
    const std::regex row(
        "<tr><td>" + label +
        "</td><td>от (\\d+) до ([^<]+?)</td><td>от (\\d+) до (\\d+)[^<]*</td></tr>");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(page, m, row)) << label;
    if (m.empty()) return {};
    const auto number = [](const std::string& s) {
        return std::isdigit(static_cast<unsigned char>(s[0])) ? std::stol(s) : -1;
    };
    return {{std::stol(m[1]), number(m[2])}, {std::stol(m[3]), std::stol(m[4])}};
}

TEST(BonusPage, TellsTheRewardsOfTheExperienceTable) {
    std::string page;
    ASSERT_TRUE(rg::read_file_bytes(std::string(RISTGRAD_GAME_STAGE) + "/bonusi.htm", page));
    rg::FakePlatform platform;
    rg::World w(platform);
    rg::fill_experience_table(w);

    Range step_points{1000, 0}, level_points{1000, 0}, level_money{100000, 0};
    for (const rg::ExpRow& r : w.exp_table) {
        Range& points = r.level_flag ? level_points : step_points;
        points.lo = std::min<long>(points.lo, r.stat_points);
        points.hi = std::max<long>(points.hi, r.stat_points);
        if (r.level_flag) {
            level_money.lo = std::min<long>(level_money.lo, r.money);
            level_money.hi = std::max<long>(level_money.hi, r.money);
        }
    }

    const auto [step, level] = page_row(page, "Свободные увеличения характеристик");
    EXPECT_EQ(step.lo, step_points.lo);
    EXPECT_EQ(step.hi, step_points.hi);
    EXPECT_EQ(level.lo, level_points.lo);
    EXPECT_EQ(level.hi, level_points.hi);
    // A normal step's money is told in words ("от 0 до нескольких сотен кр."); its lower end
    // is a number.
    const auto [step_money, money] = page_row(page, "Деньги");
    long step_money_lo = 100000;
    for (const rg::ExpRow& r : w.exp_table)
        if (!r.level_flag) step_money_lo = std::min<long>(step_money_lo, r.money);
    EXPECT_EQ(step_money.lo, step_money_lo);
    EXPECT_EQ(money.lo, level_money.lo);
    EXPECT_EQ(money.hi, level_money.hi);
}

}  // namespace
