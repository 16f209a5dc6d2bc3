/*
 * Draws uniform numbers from the seeded engine, or clamped values from the script while it lasts;
 * a call with n of 0 or less still counts and still uses up a script entry.
 */
#include "base/random.h"

namespace rg {

void seed(Rng& rng, uint64_t value) {
    rng.engine.seed(value);
}

int Random(Rng& rng, int n) {
    ++rng.draws;
    if (!rng.script.empty()) {
        int v = rng.script.front();
        rng.script.pop_front();
        if (n <= 0) return 0;
        if (v < 0) return 0;
        return v >= n ? n - 1 : v;
    }
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(rng.engine);
}

}  // namespace rg
