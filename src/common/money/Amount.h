#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

inline constexpr int kCentsPerUnit = 100;

/// The size of an amount of cents, taken apart for display. The most negative amount fits too.
struct Amount {
    explicit Amount(std::int64_t minorUnits);

    /// "1,234.56", without the sign.
    std::string digits(std::string_view groupingSeparator, std::string_view decimalSeparator) const;

    std::uint64_t units;
    unsigned cents;
};

/// Puts the separator before every group of three digits, counted from the right.
std::string groupDigits(std::string_view digits, std::string_view separator);

}  // namespace common
