#pragma once

// Money in a fixed form, whatever the player's locale: for chip labels and for analytics.

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

enum class CurrencyType {
    // clang-format off
    Unknown, ARS, BGN, CAD, CHF, CZK, DKK, EUR, GBP, HRK, HUF, JPY,
    LTL, LVL, MXN, NOK, PLN, RON, RUB, SEK, TRY, USD, UAH
    // clang-format on
};

namespace CurrencyFormatter {

/// The currency of an upper-case ISO 4217 code.
CurrencyType getCurrencyTypeByName(std::string_view code);

/// "$1,234.56", "- 1,234.56€". Only dollars, pounds and euros have a symbol.
std::string moneyToString(std::int64_t cents, CurrencyType currency);
std::string moneyToString(std::int64_t cents, std::string_view code);

/// The shortest form, without the sign: "2", "1.5", "1.05"; abbreviated, "1.234K" and "2.5M".
std::string centsToDollars(std::int64_t cents, bool abbreviate);

/// The part before the first "." in groups of three digits: "1234.5" gives "1,234".
std::string InsertCommas(std::string_view number);

}  // namespace CurrencyFormatter
}  // namespace common
