#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "slidergame_app/table/ChipsStack.h"
#include "slidergame_app/table/GameLimits.h"

namespace slidergame_app {

/// Makes the pictures of a table's chips, with their values written on them.
class ChipsMedia {
public:
    /// A game's sprite frames, and how large it writes the values.
    struct Look {
        std::array<const char*, kChipCount> images;
        /// For an amount that is none of the table's chips.
        const char* customImage;
        const char* generalImage;
        float textScale = 1;
    };

    explicit ChipsMedia(const Look& look) : look_(look) {}

    /// Gives the first five values their images, in order. False when there are none.
    bool init(const std::vector<int>& values);
    void clear() { init({}); }
    const std::vector<int>& getValues() const { return values_; }

    /// Empty for a value that is none of the table's chips.
    std::string getChipFileName(Money value) const;
    /// "0.5", "25", "1K".
    static std::string getChipText(Money value);

    /// The chip that lies under a shortened stack. It is made on first use, and kept.
    kivra::Sprite* getGeneralChipSprite();

    // Each gives a new node, anchored at its middle; an empty one when the frame is missing.

    kivra::Sprite* getChipSpriteClone(Money value) const;
    kivra::Sprite* getGeneralChipSpriteClone() const;
    /// The chips of a stack, bottom first. Only the top one is written on, for the others' faces are covered.
    std::vector<kivra::Sprite*> makePile(const StackPicture& picture) const;

private:
    kivra::Sprite* makeBlankChip(Money value) const;

    Look look_;
    std::vector<int> values_;
    std::map<Money, const char*> images_;
    kivra::Ptr<kivra::Sprite> generalChip_;
};

}  // namespace slidergame_app
