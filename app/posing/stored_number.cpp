#include "app/posing/stored_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kelvaro {

std::string FormatStoredNumber(double value) {
    if (!std::isfinite(value)) return "0.0";
    std::array<char, 32> buffer{};
    // to_chars' general form is printf's %.15g: the same switch to scientific form, two exponent digits at
    // least, trailing zeros dropped; only the exponent's letter differs.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace kelvaro
