#pragma once

#include <string_view>

namespace common::Country {

inline constexpr int kUnknown = -1;

/// The numeric code by which the game server knows a country, from its two-letter code in either case.
int getCountryTypeByCode(std::string_view code);

}  // namespace common::Country
