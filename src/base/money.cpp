#include "base/money.h"

#include <cfloat>
#include <cmath>

namespace rg {

double round_money(double amount) {
    // From 10^15 on a double holds no hundredths to round.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e15) return amount;
    const double cents = amount * 100.0;
    // The binary value of a decimal half (0.075 × 100 = 7.499999999999999) lies a few units of
    // the last place from it; a nudge of four such units away from zero puts it on the half.
    const double nudge = std::fabs(cents) * 4 * DBL_EPSILON;
    const double whole = std::round(cents + std::copysign(nudge, cents));
    // Division by 100 of a whole number gives the double nearest to the decimal value, which
    // the general form prints as that value; adding 0 turns -0 into 0.
    return whole / 100.0 + 0.0;
}

void add_money(double& balance, double amount) {
    balance = round_money(balance + amount);
}

}  // namespace rg
