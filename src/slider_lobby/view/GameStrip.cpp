/*
 * Fills the bar's row with the buttons of the offered games, lays it out and marks the selected
 * one. A new list rebuilds entries_, which layout, touch and selection all work from, and then
 * applies the remembered touch state and selection again. prepare() must run before the first
 * layout or shift, because positions are reckoned from the places it records.
 */
#include "slider_lobby/view/GameStrip.h"

#include <algorithm>

#include "common/nodes/NodeBinder.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "slider_lobby/GameTable.h"
#include "slider_lobby/view/Events.h"

namespace slider_lobby {
namespace {

using kivra::ui::Button;

constexpr float kButtonWidth = 68;
/// So many buttons fit without scrolling. Such a row can afford a gap between them and a margin.
constexpr size_t kMostInShortRow = 4;
constexpr float kGap = 10;
constexpr float kMargin = 4;
constexpr float kScrollSeconds = 0.001f;

void announceWhenTapped(Button& button, ESMItem item) {
    button.addClickEventListener([&button, item] {
        // setSelectedSliderMenuItem() dims the selected button, so brightness tells here whether
        // the tap would change anything.
        const bool isSelected = !button.isBright();
        if (!isSelected) kivra::events().dispatch(event::kItemActivated, item);
    });
}

}  // namespace

void GameStrip::findNodes(common::NodeBinder& nodes) {
    nodes.bind(scrollView_, "scroll_view");
    nodes.bind(separator_, "separator_big");
    nodes.bind(infoSign_, "bg_info_sign");
}

void GameStrip::prepare() {
    designedRow_ = {scrollView_->getPosition(), scrollView_->getContentSize()};
    designedLogoX_ = infoSign_->getPositionX();
}

void GameStrip::setSliderMenuItems(const std::vector<ESMItem>& items) {
    if (items.empty()) return;
    // Hides the buttons of the last list; placeButtons() shows those that are still on offer.
    for (kivra::Node* child : scrollView_->getChildren()) {
        if (dynamic_cast<Button*>(child)) child->setVisible(false);
    }
    entries_.clear();
    for (const Game& game : games()) {
        if (!game.button || std::ranges::find(items, game.item) == items.end()) continue;
        Button* button = nullptr;
        if (!common::NodeBinder(scrollView_).bind(button, game.button)) continue;
        announceWhenTapped(*button, game.item);
        // A web page gets an empty frame, which showLogo() takes as no logo.
        entries_.push_back({game.item, button,
                            game.isWebPage ? kivra::SpriteFrame{} : kivra::spriteFrames().get(game.logo)});
    }
    setSliderMenuItemsView();
    placeButtons();
    setTouchEnabled(touchEnabled_);
    // Comes last because it may scroll, and that needs the new container size.
    setSelectedSliderMenuItem(selected_);
}

void GameStrip::setSelectedSliderMenuItem(ESMItem item) {
    selected_ = item;
    // Hidden first, so that no logo is left when the item is None or not in the row.
    showLogo({});
    for (size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        const bool isSelected = entry.item == item;
        entry.button->setHighlighted(!isSelected);
        entry.button->setBright(!isSelected);
        if (!isSelected) continue;
        showLogo(entry.logo);
        scrollTo(index);
    }
}

void GameStrip::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    for (const Entry& entry : entries_) {
        entry.button->setTouchEnabled(enabled);
        entry.button->setPressedActionEnabled(enabled);
    }
}

void GameStrip::shift(float rowBy, float logoBy) {
    // Remembered so that a later list is laid out with the same shift. Both shifts count from the
    // designed places and do not add up over calls.
    rowShift_ = rowBy;
    infoSign_->setPositionX(designedLogoX_ + logoBy);
    setSliderMenuItemsView();
}

bool GameStrip::isShort() const {
    return entries_.size() <= kMostInShortRow;
}

void GameStrip::setSliderMenuItemsView() {
    const auto count = static_cast<float>(entries_.size());
    // Four buttons take 4 * 68 + 3 * 10 + 4 = 306. With no entries the spacing is -6, which the
    // max below turns into a width of 0.
    const float spacing = isShort() ? kGap * (count - 1) + kMargin : 0;
    const kivra::Size inner{std::max(kButtonWidth * count + spacing, 0.0f), designedRow_.size.height};
    scrollView_->setContentSize(isShort() ? inner : designedRow_.size);
    scrollView_->setInnerContainerSize(inner);
    scrollView_->setBounceEnabled(!isShort());

    // Moves a row of fewer than four to the right end. If the designed width is 306, three buttons
    // take 228 and start 78 further right.
    const float slack =
        entries_.size() < kMostInShortRow ? std::abs(designedRow_.size.width - inner.width) : 0;
    scrollView_->setPositionX(designedRow_.origin.x + slack + rowShift_);
    separator_->setPositionX(scrollView_->getPositionX());
}

void GameStrip::placeButtons() {
    // Positions are button centres. In a short row they are 38, 116, 194 and 272, so the fourth
    // ends at 306, the width set above; in a long row they start at 34 and lie 68 apart.
    float x = kButtonWidth / 2 + (isShort() ? kMargin : 0);
    for (const Entry& entry : entries_) {
        entry.button->setPosition({x, designedRow_.size.height / 2});
        entry.button->setVisible(true);
        x += kButtonWidth + (isShort() ? kGap : 0);
    }
}

void GameStrip::showLogo(const kivra::SpriteFrame& logo) {
    infoSign_->setVisible(static_cast<bool>(logo));
    if (logo) infoSign_->setSpriteFrame(logo);
}

void GameStrip::scrollTo(size_t index) {
    // Past this line there are at least five entries, so last is 4 or more and the division below
    // is sound.
    if (isShort()) return;
    const size_t last = entries_.size() - 1;
    // With one button too many, only the two at the ends are ever out of sight.
    if (last == kMostInShortRow && index != 0 && index != last) return;
    // The first button gives 0 and the last 100; the fourth of seven gives 100 * 3 / 6 = 50.
    const float percent = 100.0f * static_cast<float>(index) / static_cast<float>(last);
    scrollView_->scrollToPercentHorizontal(percent, kScrollSeconds, false);
}

}  // namespace slider_lobby
