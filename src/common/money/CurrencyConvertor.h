#pragma once

#include <cstdint>

namespace common::CurrencyConvertor {

/// Major units to the nearest cent. What does not fit saturates, and NaN gives 0.
std::int64_t convert(double units);
/// Cents to major units.
double convert(std::int64_t cents);

}  // namespace common::CurrencyConvertor
