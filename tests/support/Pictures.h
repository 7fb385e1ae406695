#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"

namespace test {

/// Puts a frame of one colour into the sprite-frame cache.
inline void addPlainFrame(std::string name, kivra::Color color, int width, int height) {
    const auto texture = kivra::Texture::fromImage(kivra::Image::filled(width, height, color));
    kivra::spriteFrames().add(kivra::SpriteFrame::of(texture, std::move(name)));
}

}  // namespace test
