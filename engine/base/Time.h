#pragma once

namespace kivra {

/// The length of a frame at the usual rate, in seconds.
inline constexpr float kFrameSeconds = 1.f / 60;

/// Whether `elapsed` seconds cover `span`. Sixty frames must make a second, though their sum is rounded.
constexpr bool hasPassed(double span, double elapsed) {
    constexpr double kRoundingAllowance = 1e-4;
    return elapsed + kRoundingAllowance >= span;
}

}  // namespace kivra
