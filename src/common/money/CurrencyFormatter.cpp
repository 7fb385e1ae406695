/*
 * Writes cents as text with a point before the fraction, whatever the locale. moneyToString takes
 * the amount apart with Amount, places the symbol and puts the sign in front of the result; its
 * overload for a code first finds the currency by the code's position in kCodes. centsToDollars
 * drops the sign and can shorten to thousands or millions, while InsertCommas groups a number that
 * is already text.
 */
#include "common/money/CurrencyFormatter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "common/money/Amount.h"

namespace common::CurrencyFormatter {
namespace {

/// In the order of CurrencyType.
constexpr std::array<std::string_view, 23> kCodes = {
    "",    "ARS", "BGN", "CAD", "CHF", "CZK", "DKK", "EUR", "GBP", "HRK", "HUF", "JPY",
    "LTL", "LVL", "MXN", "NOK", "PLN", "RON", "RUB", "SEK", "TRY", "USD", "UAH",
};

constexpr std::uint64_t kThousand = 1'000;
constexpr std::uint64_t kMillion = 1'000'000;

std::string withSymbol(const std::string& number, CurrencyType currency) {
    switch (currency) {
        case CurrencyType::GBP: return "£" + number;
        case CurrencyType::USD: return "$" + number;
        case CurrencyType::EUR: return number + "€";
        default: return number;
    }
}

std::string inMultiplesOf(std::uint64_t multiple, char suffix, std::uint64_t units) {
    // At most six significant digits remain, so 1234567 units read "1.23457M".
    return fmt::format("{:g}{}", static_cast<float>(units) / static_cast<float>(multiple), suffix);
}

}  // namespace

CurrencyType getCurrencyTypeByName(std::string_view code) {
    const auto* found = std::ranges::find(kCodes, code);
    // The index is cast to the enum, so a currency has to be added at the same place in both
    // lists.
    return found == kCodes.end() ? CurrencyType::Unknown : static_cast<CurrencyType>(found - kCodes.begin());
}

std::string moneyToString(std::int64_t cents, CurrencyType currency) {
    // The sign stands outside the symbol: -123456 in USD reads "- $1,234.56".
    return (cents < 0 ? "- " : "") + withSymbol(Amount(cents).digits(",", "."), currency);
}

std::string moneyToString(std::int64_t cents, std::string_view code) {
    return moneyToString(cents, getCurrencyTypeByName(code));
}

std::string centsToDollars(std::int64_t cents, bool abbreviate) {
    const Amount amount(cents);
    // Millions are tested first, since they would pass the test for thousands too. Leftover cents
    // are dropped in both cases.
    if (abbreviate && amount.units >= kMillion) return inMultiplesOf(kMillion, 'M', amount.units);
    if (abbreviate && amount.units >= kThousand) return inMultiplesOf(kThousand, 'K', amount.units);
    if (amount.cents == 0) return std::to_string(amount.units);

    std::string text = amount.digits("", ".");
    // One zero at most can go, because zero cents returned above: 150 gives "1.50" and then "1.5",
    // while 105 stays "1.05".
    if (text.ends_with('0')) text.pop_back();
    return text;
}

std::string InsertCommas(std::string_view number) {
    const std::string sign = number.starts_with('-') ? "-" : "";
    // The sign must not count as a digit, or "-123456" would become "-,123,456".
    number.remove_prefix(sign.size());
    return sign + groupDigits(number.substr(0, number.find('.')), ",");
}

}  // namespace common::CurrencyFormatter
