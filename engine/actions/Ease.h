// Timing curves: each takes the share of the time that has passed to the share of the change.
#pragma once

#include <cmath>
#include <functional>

namespace kivra {

using Ease = std::function<float(float)>;

namespace ease {

/// Starts slowly; the higher the rate, the more so.
inline Ease in(float rate) {
    return [rate](float time) { return std::pow(time, rate); };
}

/// Starts fast; the higher the rate, the more so.
inline Ease out(float rate) {
    return in(1 / rate);
}

constexpr float quadraticOut(float time) {
    return time * (2 - time);
}

constexpr float cubicOut(float time) {
    return 1 - (1 - time) * (1 - time) * (1 - time);
}

/// Starts and ends at rest.
constexpr float smooth(float time) {
    return time * time * (3 - 2 * time);
}

}  // namespace ease
}  // namespace kivra
