#pragma once

// The operator's brands. This library is built for none of them, so the current brand has no name.

#include <string>

namespace common::Brands {

inline constexpr int kNoBrand = -1;

constexpr int getBrand() {
    return kNoBrand;
}
constexpr bool isBrand(int id) {
    return id == getBrand();
}

/// Empty for an unknown id.
std::string getBrandName(int id = getBrand());
/// The brand's web domain; empty when it has none.
std::string getLabelName(int id = getBrand());

}  // namespace common::Brands
