/*
 * Turns UTF-8 text into placed letters. The text is decoded to printable characters, wrapped at
 * falling font sizes until it fits, if the style allows shrinking, and wrapped once more at the
 * size chosen. The lines are views into the decoded text, so that string has to outlive them. The
 * pen then walks the lines from the top down, in a space whose y grows upwards.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "engine/render/Font.h"

namespace kivra {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kFitTolerance = 0.01f;

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length. C3 A9 starts with two: 3 from
    // the first byte, shifted by 6 bits and joined with hex 29, is E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The byte that breaks a sequence is not consumed, so it is read as the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

std::u32string printable(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        // Other control characters are dropped, a carriage return among them, so CR LF ends one
        // line.
        if (code >= ' ' || code == '\n') characters += code;
        if (code == '\t') characters += ' ';
    }
    return characters;
}

/// How far the pen moves over the character at `index`, in ems.
float advanceAt(Font& font, std::u32string_view line, size_t index) {
    const float kerning = index + 1 < line.size() ? font.getKerning(line[index], line[index + 1]) : 0;
    return font.getAdvance(line[index]) + kerning;
}

float widthOf(Font& font, std::u32string_view line) {
    float width = 0;
    for (size_t index = 0; index < line.size(); ++index) width += advanceAt(font, line, index);
    return width;
}

/// How many characters fit into `room` ems; one at least.
size_t countFitting(Font& font, std::u32string_view line, float room) {
    float pen = 0;
    for (size_t index = 0; index < line.size(); pen += advanceAt(font, line, index++)) {
        // Spaces may hang over the edge, so a word that just fits keeps the space to break after.
        // The first character is taken even when too wide, which keeps the wrapping moving on.
        if (index > 0 && line[index] != ' ' && pen + font.getAdvance(line[index]) > room) return index;
    }
    return line.size();
}

/// The text in lines, at one font size.
struct Wrapping {
    std::vector<std::u32string_view> lines;
    Size size;
    bool breaksWord = false;

    Wrapping(std::u32string_view text, const TextStyle& style, float fontSize) {
        const float room = style.box.width > 0 ? (style.box.width + kFitTolerance) / fontSize
                                               : std::numeric_limits<float>::infinity();
        // The `<=` lets a final line break open an empty last line, while empty text gives no
        // lines.
        for (size_t start = 0; !text.empty() && start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            addParagraph(*style.font, text.substr(start, end - start), room);
            start = end + 1;
        }
        for (const auto line : lines)
            size.width = std::max(size.width, widthOf(*style.font, line) * fontSize);
        size.height = static_cast<float>(lines.size()) * style.font->getLineHeight() * fontSize;
    }

    void addParagraph(Font& font, std::u32string_view rest, float room) {
        for (size_t fitting = 0; (fitting = countFitting(font, rest, room)) < rest.size();) {
            // With "ab cd" and 4 characters fitting, the gap is at 2: "ab " is taken, stored as
            // "ab", and "cd" goes on. Without a gap past the first character, the word is cut at
            // what fits.
            const size_t gap = rest.find_last_of(U" -", fitting - 1);
            const bool hasGap = gap != rest.npos && gap > 0;
            const auto line = rest.substr(0, hasGap ? gap + 1 : fitting);
            breaksWord = breaksWord || !hasGap;
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            rest.remove_prefix(line.size());
        }
        lines.push_back(rest);
    }

    bool fits(Size box) const {
        return !breaksWord && (box.height <= 0 || size.height <= box.height + kFitTolerance);
    }
};

float fittingFontSize(std::u32string_view text, const TextStyle& style) {
    constexpr float kSmallest = 6;
    constexpr float kStep = 0.97f;
    // Half the size takes about a quarter of the room, so a text this much too tall can skip the steps
    // between.
    constexpr float kFarTooTall = 8;
    float size = style.fontSize;
    // A size at or below the smallest is returned without being measured, so the text may still
    // overflow there.
    while (style.shrinksToFit && size > kSmallest) {
        const Wrapping wrapping(text, style, size);
        if (wrapping.fits(style.box)) break;
        const bool isFarOff = style.box.height > 0 && wrapping.size.height > style.box.height * kFarTooTall;
        size = isFarOff ? std::max(size / 2, kSmallest) : size * kStep;
    }
    return size;
}

/// The share of the spare room that goes before the text: none, half or all.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOut(std::string_view text, const TextStyle& style) {
    // Written as a negation so that NaN is turned away too.
    if (!style.font || !(style.fontSize > 0) || std::isinf(style.fontSize)) return {.box = style.box};
    Font& font = *style.font;
    const std::u32string characters = printable(text);
    const float fontSize = fittingFontSize(characters, style);
    const Wrapping wrapping(characters, style, fontSize);
    const Size box{style.box.width > 0 ? style.box.width : wrapping.size.width,
                   style.box.height > 0 ? style.box.height : wrapping.size.height};

    TextLayout layout{{}, fontSize, wrapping.size, box, static_cast<int>(wrapping.lines.size())};
    // With a box 100 high, text 40 high and a share of a half, the top is at 70 and the text ends
    // at 30.
    const float top = box.height - (box.height - wrapping.size.height) * leadingShare(style.vertical);
    Vec2 pen{0, top - font.getAscent() * fontSize};
    for (const auto line : wrapping.lines) {
        pen.x = (box.width - widthOf(font, line) * fontSize) * leadingShare(style.horizontal);
        for (size_t index = 0; index < line.size(); pen.x += advanceAt(font, line, index++) * fontSize) {
            // A space moves the pen but needs no letter.
            if (line[index] != ' ') layout.letters.push_back({line[index], pen});
        }
        pen.y -= font.getLineHeight() * fontSize;
    }
    return layout;
}

}  // namespace kivra
