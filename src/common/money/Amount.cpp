/*
 * Splits a signed count of cents into unsigned whole units and leftover cents, and writes them
 * with the caller's separators; the caller adds the sign.
 */
#include "common/money/Amount.h"

#include <fmt/core.h>

#include <cstdlib>

namespace common {

// Dividing before the sign is dropped keeps the most negative amount in range.
Amount::Amount(std::int64_t minorUnits)
    : units(static_cast<std::uint64_t>(std::abs(minorUnits / kCentsPerUnit))),
      cents(static_cast<unsigned>(std::abs(minorUnits % kCentsPerUnit))) {}

std::string Amount::digits(std::string_view groupingSeparator, std::string_view decimalSeparator) const {
    return fmt::format("{}{}{:02}", groupDigits(std::to_string(units), groupingSeparator), decimalSeparator,
                       cents);
}

std::string groupDigits(std::string_view digits, std::string_view separator) {
    constexpr std::size_t kGroupSize = 3;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The number of digits still to write decides: 1234567 is cut before the 2 and the 5,
        // where six and three remain. The test on i keeps 123456 from starting with a separator.
        if (i > 0 && (digits.size() - i) % kGroupSize == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace common
