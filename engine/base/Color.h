#pragma once

#include <cstdint>

namespace kivra {

inline constexpr uint8_t kOpaque = 255;

/// A colour with straight alpha, eight bits a channel.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = kOpaque;

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    /// This colour tinted by the other, channel by channel.
    constexpr Color operator*(Color tint) const {
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }
    constexpr Color premultiplied() const { return *this * Color{a, a, a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr uint8_t scale(uint8_t value, uint8_t by) {
        return static_cast<uint8_t>((value * by + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace kivra
