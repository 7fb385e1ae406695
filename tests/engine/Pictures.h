// Small pictures, and ways to look for them on screen.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/scene/Sprite.h"

namespace kivra {

inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

inline SpriteFrame plainFrame(int width, int height, Color color, std::string name = {}) {
    return SpriteFrame::of(Texture::fromImage(Image::filled(width, height, color)), std::move(name));
}

/// A 40-point square of one colour.
inline Sprite* addSquare(Node& parent, Color color, Vec2 position, int z = 0) {
    auto* square = create<Sprite>(plainFrame(40, 40, color));
    square->setPosition(position);
    parent.addChild(square, z);
    return square;
}

/// The box, in screen points, around the pixels in which `color` is more than half present.
inline Rect boxOf(const Image& screen, Color color) {
    const auto close = [](int one, int other) { return std::abs(one - other) < 128; };
    Rect box;
    for (int row = 0; row < screen.height; ++row) {
        for (int column = 0; column < screen.width; ++column) {
            const Color found = screen.at(column, row);
            if (!close(found.r, color.r) || !close(found.g, color.g) || !close(found.b, color.b)) continue;
            const Rect pixel{{static_cast<float>(column), static_cast<float>(screen.height - 1 - row)},
                             {1, 1}};
            box = box.isEmpty() ? pixel : box.merged(pixel);
        }
    }
    return box;
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

/// A 40-pixel square, red above and blue below, written as a PNG.
inline void saveFlag(const std::string& path) {
    Image flag = Image::filled(40, 40, kBlue);
    std::fill_n(flag.pixels.begin(), 40 * 20, kRed);
    flag.savePng(path);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.width << "x" << rect.size.height << " at " << testing::PrintToString(rect.origin);
}

MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

MATCHER_P(IsAt, point, "") {
    return (arg - point).length() < 0.01f;
}

}  // namespace kivra
