// The one pseudo-random generator of the process. Random(n) is a uniform whole number from
// 0 to n - 1 (Random(0) and negative n give 0). Tests script the draws: while the script
// holds values, each call hands out the next one (clamped into range) instead of drawing.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace rg {

struct Rng {
    std::mt19937_64 engine{20260101};
    std::deque<int> script;
    uint64_t draws = 0;  // how many draws were taken, scripted or not
};

void seed(Rng& rng, uint64_t value);
int Random(Rng& rng, int n);

}  // namespace rg
