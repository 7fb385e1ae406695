/*
 * Converts between major units in floating point and whole cents, giving a defined result even for
 * input that has no counterpart in cents.
 */
#include "common/money/CurrencyConvertor.h"

#include <cmath>
#include <limits>

#include "common/money/Amount.h"

namespace common::CurrencyConvertor {

std::int64_t convert(double units) {
    using Limits = std::numeric_limits<std::int64_t>;
    const double cents = std::round(units * kCentsPerUnit);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(cents)) return 0;
    // As a double the maximum rounds up to 2^63, which no longer fits, so equality has to saturate
    // too.
    if (cents >= static_cast<double>(Limits::max())) return Limits::max();
    if (cents <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(cents);
}

double convert(std::int64_t cents) {
    return static_cast<double>(cents) / kCentsPerUnit;
}

}  // namespace common::CurrencyConvertor
