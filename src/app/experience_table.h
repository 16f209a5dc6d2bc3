// The experience table window: what each of its rows says.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rg {

struct World;

// One row of the window, its seven columns: "Уровень", "UP", "Опыт", "Увеличения", "Деньги",
// "Мастерство", "Выносливость".
using ExperienceRow = std::array<std::string, 7>;

// One row per step of the table, numbered from 1, the level counting the steps that raise it;
// empty while the table has not been filled.
std::vector<ExperienceRow> experience_table_rows(const World& w);

}  // namespace rg
