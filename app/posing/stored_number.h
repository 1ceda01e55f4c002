// How the original-pose store writes a number: the general format with 15 significant digits, "." as
// the decimal point, scientific form with "E", a sign and at least two exponent digits when the decimal
// exponent is below −4 or above 14, and ".0" appended when the text has neither "." nor "E":
// 0 → "0.0", 1 → "1.0", (double)0.38f → "0.379999995231628", (double)1e-6f → "9.99999997475243E-07".
// The text does not depend on the process's locale. Values that JSON cannot hold (NaN, infinities) are
// written as 0.0.
#pragma once

#include <string>

namespace kelvaro {

std::string FormatStoredNumber(double value);

}  // namespace kelvaro
