// Amounts of money (кр. and екр.) are kept on whole hundredths. Sums and differences of binary
// fractions leave tails behind (9.06 − 8.2 is 0.8600000000000012), which the general number form
// would print in full; every operation that changes an amount of money rounds its result here.
#pragma once

namespace rg {

// The amount on the nearest hundredth, a half rounded away from zero, judged on the decimal
// value the amount stands for (0.075 becomes 0.08 although its binary value lies just below).
// Never a negative zero; an amount that is not a finite number, or too large to hold hundredths,
// stays what it is.
double round_money(double amount);

// balance := round_money(balance + amount); a payment is a negative amount.
void add_money(double& balance, double amount);

}  // namespace rg
