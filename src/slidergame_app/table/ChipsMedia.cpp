/*
 * Turns chip values into sprites. init pairs a table's values with the frame names of the look,
 * and the other methods find a value's image through that map, so it has to run before them; until
 * then each value gets the custom image. Sprites are built up in steps: a blank chip, then its
 * text, then a pile of both kinds.
 */
#include "slidergame_app/table/ChipsMedia.h"

#include "common/money/CurrencyFormatter.h"
#include "contract/Assertion.h"
#include "engine/scene/Label.h"

namespace slidergame_app {
namespace {

constexpr char kFont[] = "RudoruDivor/fonts/RobotoCondensed-Regular.ttf";
constexpr float kFontSize = 24;

kivra::Sprite* makeSprite(std::string_view frameName) {
    return kivra::create<kivra::Sprite>(kivra::spriteFrames().get(frameName));
}

}  // namespace

bool ChipsMedia::init(const std::vector<int>& values) {
    values_ = values;
    images_.clear();
    // A sixth value and those after it stay in values_ but get no image, so they are drawn with
    // the custom one.
    for (std::size_t index = 0; index < std::min(values.size(), kChipCount); ++index) {
        // emplace adds nothing for a value that is already in the map, so this verifies that the
        // first five values are distinct: 5, 25, 25 does not pass.
        common::verify(images_.emplace(values[index], look_.images[index]).second);
    }
    return !images_.empty();
}

std::string ChipsMedia::getChipFileName(Money value) const {
    const auto found = images_.find(value);
    return found == images_.end() ? "" : found->second;
}

std::string ChipsMedia::getChipText(Money value) {
    // Values are in cents: 50 reads "0.5" and 2500 reads "25".
    return common::CurrencyFormatter::centsToDollars(value, true);
}

kivra::Sprite* ChipsMedia::getGeneralChipSprite() {
    // Later calls return this same node, so whoever needs a second general chip takes a clone.
    if (!generalChip_) generalChip_ = getGeneralChipSpriteClone();
    return generalChip_;
}

kivra::Sprite* ChipsMedia::getChipSpriteClone(Money value) const {
    kivra::Sprite* chip = makeBlankChip(value);
    auto* text = kivra::create<kivra::Label>(getChipText(value), kFont, kFontSize);
    text->setTextColor(kivra::kBlack);
    text->setScale(look_.textScale);
    text->setPosition(chip->getContentSize().middle());
    chip->addChild(text);
    return chip;
}

kivra::Sprite* ChipsMedia::getGeneralChipSpriteClone() const {
    return makeSprite(look_.generalImage);
}

std::vector<kivra::Sprite*> ChipsMedia::makePile(const StackPicture& picture) const {
    std::vector<kivra::Sprite*> pile;
    if (picture.onGeneralChip) pile.push_back(getGeneralChipSpriteClone());
    for (const Money& value : picture.chips) {
        // Compares addresses, not values, because a pile may hold equal chips: of 25, 5, 5 only
        // the last 5 gets its text.
        pile.push_back(&value == &picture.chips.back() ? getChipSpriteClone(value) : makeBlankChip(value));
    }
    return pile;
}

kivra::Sprite* ChipsMedia::makeBlankChip(Money value) const {
    const std::string image = getChipFileName(value);
    return makeSprite(image.empty() ? look_.customImage : image);
}

}  // namespace slidergame_app
