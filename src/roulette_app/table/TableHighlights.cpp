/*
 * Lights cells, the winning number and winning chips by changing or adding nodes in two bound
 * containers. Cells and number marks are permanent and are hidden through their opacity, while
 * chip highlights are created for each win and removed afterwards. hideWinning tells the two kinds
 * apart by name, so a chip highlight has to stay unnamed.
 */
#include "roulette_app/table/TableHighlights.h"

#include "engine/scene/Sprite.h"
#include "roulette_app/widgets/Animation.h"

namespace roulette_app {
namespace {

constexpr char kZeroMark[] = "win_zero";
constexpr char kNumberMark[] = "win_1-12";
constexpr int kHighestMarkedSector = 12;
constexpr kivra::Color kWinGold{255, 204, 64};
constexpr char kChipHighlightFrame[] = "Resources/chip_highlight_winning.png";
constexpr float kFadeSeconds = 0.15f;

kivra::Action fadeAway(float scale) {
    return act::spawn({act::fadeOut(kFadeSeconds), act::scaleTo(kFadeSeconds, scale)});
}

void hideSectorMark(kivra::Node& mark, bool animated) {
    mark.stopAllActions();
    // The faded mark stays at scale 1.3 and opacity 0 until showWinningSector resets it.
    animated ? mark.runAction(fadeAway(1.3f)) : mark.setOpacity(0);
}

void removeChipHighlight(kivra::Node& highlight, bool animated) {
    highlight.stopAllActions();
    animated ? highlight.runAction(act::sequence({fadeAway(1.15f), act::removeSelf()}))
             : highlight.removeFromParent();
}

}  // namespace

void TableHighlights::bind(common::NodeBinder& nodes) {
    nodes.bind(cells_, "cell_position_container");
    nodes.bind(winning_, "highlight_winning_container");
}

void TableHighlights::showCells(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Names without a cell are skipped, and cells already lit stay lit.
        if (kivra::Node* cell = cells_->getChildByName(name)) cell->setOpacity(kivra::kOpaque);
    }
}

void TableHighlights::disableHighlight() {
    for (kivra::Node* cell : cells_->getChildren()) cell->setOpacity(0);
}

void TableHighlights::showWinningSector(int sector, bool hasWon) {
    if (sector < 0 || sector > kHighestMarkedSector) return;
    // One mark serves all of 1 to 12 and is moved to the cell whose tag is the number; 0 has its
    // own.
    kivra::Node* mark = winning_->getChildByName(sector == 0 ? kZeroMark : kNumberMark);
    const kivra::Node* cell = cells_->getChildByTag(sector);
    if (!mark || !cell) return;

    // A fade-out still running from hideWinning would make the mark vanish again.
    mark->stopAllActions();
    mark->setColor(hasWon ? kWinGold : kivra::kWhite);
    mark->setPosition(cell->getPosition());
    mark->setScale(1);
    mark->setOpacity(0);
    // Fades in over 0.1 seconds while it swells to 1.2 and settles back, 0.3 seconds in all.
    mark->runAction(
        act::spawn({act::fadeIn(0.1f), act::sequence({act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 1)})}));
}

void TableHighlights::showWinningChips(kivra::Vec2 position) {
    kivra::Sprite* highlight = kivra::Sprite::fromFrameName(kChipHighlightFrame);
    if (!highlight) return;
    highlight->setPosition(position);
    highlight->setScale(0.7f);
    highlight->setOpacity(0);
    winning_->addChild(highlight);
    // Runs apart from the fade because it has no end: two turns every five seconds until the
    // highlight is removed.
    highlight->runAction(act::repeatForever(act::rotateBy(5, 720)));
    highlight->runAction(act::fadeIn(0.5f));
}

void TableHighlights::hideWinning(bool animated) {
    // Walks a copy, since removing a highlight at once changes the container's list.
    for (kivra::Node* child : kivra::Node::Children(winning_->getChildren())) {
        const std::string& name = child->getName();
        if (name == kZeroMark || name == kNumberMark) hideSectorMark(*child, animated);
        if (name.empty()) removeChipHighlight(*child, animated);
    }
}

}  // namespace roulette_app
