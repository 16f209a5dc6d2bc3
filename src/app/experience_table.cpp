/*
 * Turns the world's experience steps into display text in one pass, carrying a running level
 * between rows.
 */
#include "app/experience_table.h"

#include <algorithm>

#include "world/world.h"

namespace rg {

std::vector<ExperienceRow> experience_table_rows(const World& w) {
    std::vector<ExperienceRow> rows;
    // One nonzero threshold is enough for the table to count as filled.
    bool filled = std::any_of(w.exp_table.begin(), w.exp_table.end(),
                              [](const ExpRow& r) { return r.threshold != 0; });
    if (!filled) return rows;
    int level = 0;
    for (size_t i = 0; i < w.exp_table.size(); ++i) {
        const ExpRow& r = w.exp_table[i];
        bool level_up = r.level_flag == 1;
        // Raised before the row is written: the first flagged step already shows level 1, earlier
        // ones 0.
        if (level_up) ++level;
        rows.push_back({std::to_string(level), std::to_string(i + 1), std::to_string(r.threshold),
                        "+" + std::to_string(r.stat_points), std::to_string(r.money),
                        level_up ? "+1" : "", level_up ? "+1" : ""});
    }
    return rows;
}

}  // namespace rg
