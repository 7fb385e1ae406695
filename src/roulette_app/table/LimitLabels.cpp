/*
 * Writes the two stake limits as localized texts, checks totals against them and pulses the text
 * of a broken limit. The labels must be bound and then set up before limits are set, because setUp
 * records the font size from which each rewrite starts.
 */
#include "roulette_app/table/LimitLabels.h"

#include "roulette_app/MoneyTexts.h"
#include "roulette_app/widgets/Animation.h"

namespace roulette_app {
namespace {

constexpr float kWidest = 172;
constexpr float kShrinkStep = 0.1f;
constexpr float kSmallestFontSize = 1;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void LimitLabels::bind(common::NodeBinder& nodes) {
    nodes.bind(min_.label, "label_min");
    nodes.bind(max_.label, "label_max");
}

void LimitLabels::setUp() {
    fontSize_ = max_.label->getFontSize();
    for (Text* label : {min_.label, max_.label}) styleText(*label, kAmber, fontSize_);
}

void LimitLabels::set(Money min, Money max) {
    min_.amount = min;
    max_.amount = max;
    shown_ = true;
    relabel();
}

void LimitLabels::clear() {
    // Keeps a later change of language from writing the old limits back.
    shown_ = false;
    for (Text* label : {min_.label, max_.label}) {
        label->setString("");
        label->setScale(1);
    }
}

void LimitLabels::relabel() {
    if (!shown_) return;
    write(min_);
    write(max_);
    Text& max = *max_.label;
    // Only the upper limit's text is measured. It shrinks by 0.1 until it is at most 172 wide, and
    // the smallest size ends the loop if it never fits.
    while (max.getContentSize().width > kWidest && max.getFontSize() > kSmallestFontSize) {
        max.setFontSize(max.getFontSize() - kShrinkStep);
    }
    // Gives both texts one size: if the upper one shrank from 24 to 20, the lower one follows.
    min_.label->setFontSize(std::min(min_.label->getFontSize(), max.getFontSize()));
}

void LimitLabels::write(const Limit& limit) const {
    // Undoes earlier shrinking, so a shorter text can grow back.
    limit.label->setFontSize(fontSize_);
    localize(*limit.label, limit.key);
    limit.label->setString(limit.label->getString() + moneyToString(limit.amount, true));
}

bool LimitLabels::warnIfBelowMin(Money total) {
    if (total < min_.amount) pulseMin();
    return total < min_.amount;
}

bool LimitLabels::warnIfAboveMax(Money total) {
    if (total > max_.amount) pulseMax();
    return total > max_.amount;
}

void LimitLabels::pulse(Text& label) {
    // A second pulse begun midway would take the enlarged scale as the one to return to.
    if (label.getNumberOfRunningActions() > 0) return;
    label.runAction(act::sequence(
        {act::scaleBy(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, label.getScale())}));
}

}  // namespace roulette_app
