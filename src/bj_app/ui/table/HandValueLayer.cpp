/*
 * Turns a hand's value into the words or numbers on a plate. `setValue` gets the text from
 * `describe` and resets the colour, so a `setColor` that marks a result has to come after it.
 * Showing the plate is left to the caller, as setting a value does not do it.
 */
#include "bj_app/ui/table/HandValueLayer.h"

#include "bj_app/ui/Style.h"

namespace bj_app {
namespace {

constexpr float kCapRatio = 0.17f;
constexpr float kFontSize = 40;
constexpr kivra::Size kMargins{40, 10};
/// The plate hangs on the cards' lower edge, where it hides none of their pips.
constexpr kivra::Vec2 kLabelPosition{0, -66};

}  // namespace

bool HandValueLayer::init() {
    label_ =
        ScaledLabel::create(stage_.loader().get("hand_value_normal.png"), kCapRatio, kRegularFont, kFontSize);
    if (!common::verify(label_)) return false;
    label_->setMargins(kMargins);
    // A short total such as "7" then still gets a plate as large as the picture.
    label_->setMinSize(label_->getPictureSize());
    label_->setPosition(kLabelPosition);
    addChild(label_);
    setName("value");
    setVisible(false);
    return true;
}

void HandValueLayer::setValue(const HandValue& value) {
    label_->setString(describe(value));
    label_->setColor(kivra::kWhite);
}

std::string HandValueLayer::describe(const HandValue& value) const {
    const LanguageManager& texts = stage_.texts();
    switch (value.type) {
        case HandValueType::Blackjack: return texts.getString("SL_BJ_BLACKJACK");
        case HandValueType::RedBlackPair: return texts.getString("SL_BJ_RED_BLACK");
        case HandValueType::ColouredPair: return texts.getString("SL_BJ_COLOURED");
        case HandValueType::PerfectPair: return texts.getString("SL_BJ_PERFECT");
        case HandValueType::Plain: break;
    }
    const std::string total = std::to_string(value.value);
    // A bust is told before a second value is looked at, so 24 reads "24:" and the bust text.
    if (value.isBust()) return total + ":" + texts.getString("SL_BJ_BUST");
    // The second value goes first: a value of 17 with a second value of 7 gives "7/17". A second
    // value of 0 leaves just "17".
    return value.secondValue > 0 ? std::to_string(value.secondValue) + "/" + total : total;
}

}  // namespace bj_app
