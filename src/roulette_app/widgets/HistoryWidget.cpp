/*
 * Keeps the latest numbers in a queue and writes them on a column of labels, one label to a place.
 * New numbers go to the back, and `showNumbers` drops the oldest from the front before it fills
 * the labels upwards. A number's type, looked up in `colours_`, decides its colour and its
 * horizontal position.
 */
#include "roulette_app/widgets/HistoryWidget.h"

namespace roulette_app {
namespace {

constexpr int kPlaces = 13;
constexpr float kFontSize = 24;

using NumberType = NumberColours::Type;

float getRnPosition(NumberType type) {
    switch (type) {
        case NumberType::Red: return 30;
        case NumberType::Zero: return 55;
        case NumberType::Black: return 80;
        case NumberType::Unknown: break;
    }
    return -100;
}

kivra::Color getRnColor(NumberType type) {
    if (type == NumberType::Zero) return {0, 255, 0};
    return type == NumberType::Black ? kivra::kWhite : kivra::kRed;
}

}  // namespace

void HistoryWidget::findNodes(NodeBinder& nodes) {
    nodes.bind(strip_, "bg_history");
}

void HistoryWidget::setUp() {
    setHistoryLength(kPlaces);
}

void HistoryWidget::setHistoryLength(int length) {
    if (length <= 0) return;
    for (Text* label : labels_) label->removeFromParent();
    labels_.clear();
    numbers_.clear();

    const kivra::Size size = strip_->getContentSize();
    const int step = static_cast<int>(size.height) / length;
    for (int place = 0; place < length; ++place) {
        Text* label = kivra::create<Text>("", kFont, kFontSize);
        // Spreads the places evenly about 0: a height of 650 and 13 places give steps of 50, from
        // -300 to 300.
        label->setPosition({size.width / 2, step * (place + 1) - step / 2 - size.height / 2});
        strip_->addChild(label);
        labels_.push_back(label);
    }
}

void HistoryWidget::setBetsConfig(const NumberColours& colours) {
    // Numbers already on the strip keep their look until the next `showHistory`.
    if (colours.isComplete()) colours_ = colours;
}

void HistoryWidget::showHistory(const std::vector<int>& numbers) {
    if (numbers.empty()) return;
    numbers_.assign(numbers.begin(), numbers.end());
    showNumbers();
}

void HistoryWidget::showHistory(int number) {
    if (number < 0) return;
    numbers_.push_back(number);
    showNumbers();
}

void HistoryWidget::showNumbers() {
    while (numbers_.size() > labels_.size()) numbers_.pop_front();
    // The queue is no longer than the labels here, so the difference cannot wrap. With 13 places
    // and 5 numbers, 8 are free; an override of `firstPlace` may return at most 8, or the loop
    // would run past the labels.
    std::size_t place = firstPlace(labels_.size() - numbers_.size());
    for (const int number : numbers_) setLabelParams(*labels_[place++], number);
}

void HistoryWidget::setLabelParams(Text& label, int number) const {
    if (number < 0) return;
    const NumberType type = colours_.getSectorType(number);
    label.setString(std::to_string(number));
    label.setTextColor(getRnColor(type));
    label.setPositionX(getRnPosition(type));
}

void HistoryWidget::reset() {
    SceneWidget::reset();
    // Puts back 13 places if another length was set, and forgets the numbers but not the colours.
    setHistoryLength(kPlaces);
}

}  // namespace roulette_app
