// Breaks text into lines and places its letters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace kivra {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    Font* font = nullptr;
    float fontSize = 0;
    Size box;  ///< A side of 0 follows the text.
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
    bool shrinksToFit = false;
};

struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< On the baseline, from the box's lower-left corner.
    };

    std::vector<Letter> letters;
    float fontSize = 0;  ///< After any shrinking.
    Size textSize;
    Size box;
    int lineCount = 0;
};

/// Lines end at line feeds, and at the last blank or hyphen that fits the box; a word wider than the box is
/// broken. Bytes that are not UTF-8 show as the replacement character.
TextLayout layOut(std::string_view text, const TextStyle& style);

}  // namespace kivra
