/*
 * Turns touches on the table into bets and passes the drawing on to the stacks, highlights, limits
 * and flights. enableView picks one touch listener by the view state, so the state has to be set
 * before the view is enabled. While bets are open, a touch lights the cell under it through an
 * event as it moves, and deals a chip to the cell where it ends. After a round, a touch asks for a
 * new game instead.
 */
#include "roulette_app/table/TableWidget.h"

#include <algorithm>

#include "common/files/ResourceLoader.h"
#include "engine/scene/Sprite.h"
#include "roulette_app/RouletteApp.h"
#include "roulette_app/widgets/WidgetEvents.h"
#include "slidergame_app/Utils.h"

namespace roulette_app {
namespace {

using kivra::Touch;

kivra::TouchClaim swallowIf(bool taken) {
    return taken ? kivra::TouchClaim::Swallow : kivra::TouchClaim::Ignore;
}

}  // namespace

void TableWidget::findNodes(NodeBinder& nodes) {
    nodes.bind(cells_, "cell_position_container");
    nodes.bind(betsContainer_, "bets_container");
    nodes.bind(image_, "bg_roulette_table");
    highlights_.bind(nodes);
    limits_.bind(nodes);
    flights_.bind(nodes);
}

void TableWidget::setUp() {
    // Takes a reference to the cells, so findNodes must have bound them by now.
    bets_ = kivra::create<TableBetsWidget>(*cells_);
    bets_->setWidgetNode(betsContainer_);
    addChild(bets_);
    limits_.setUp();
    disableHighlightSelected();
    localizeTableImage();
}

void TableWidget::languageChanged() {
    // The language may change before setUp, when there are no labels to rewrite yet.
    if (!bets_) return;
    limits_.relabel();
    localizeTableImage();
}

void TableWidget::localizeTableImage() {
    const RouletteApp* app = RouletteApp::getApp();
    if (!loader_ || !app) return;
    const std::string path = loader_->find(slidergame_app::Utils::getMediaLocalizationPath(
        LangManager::GetInstance()->getLanguage(), app->getSliderGameConfig().getBrand(), loader_));
    // Without a localized file the present picture stays.
    if (!path.empty()) image_->setSpriteFrame(kivra::SpriteFrame::fromFile(path));
}

void TableWidget::reset() {
    SceneWidget::reset();
    // Comes first, so that no touch can place a bet while the table is being emptied.
    enableView(false);
    disableHighlightWinning(false);
    clearLimits();
    resetTableBets();
    clear();
}

void TableWidget::clear() {
    betUnderFinger_.clear();
    flights_.clear();
}

void TableWidget::highlightWinningSector(int sector) {
    // Losing bets are listed too, with 0, so a list that is not empty is no proof of a win: {a: 0,
    // b: 0} gives false, {a: 0, b: 50} gives true.
    const bool hasWon = std::ranges::any_of(lastWinningBets_, [](const auto& bet) { return bet.second > 0; });
    highlights_.showWinningSector(sector, hasWon);
}

void TableWidget::highlightWinningBets(const Bets& winning) {
    const Bets onTable = getCurrentBets();
    for (const auto& [name, amount] : winning) {
        // Skips winning bets that have no chips on the table at this moment.
        if (amount > 0 && onTable.contains(name)) highlights_.showWinningChips(bets_->positionOf(name));
    }
}

void TableWidget::enableView(bool enabled) {
    BaseView::enableView(enabled);
    // A finger that is down now will never be heard of again.
    touches_.reset();
    deactivate();
    // The old listener is gone by now, so a disabled view, or one in any other state, hears no
    // touches.
    if (!isViewEnabled()) return;
    if (viewState_ == EViewState::NewGame) addBetTouchListener();
    if (viewState_ == EViewState::FinishRound) addNewGameTouchListener();
}

void TableWidget::addBetTouchListener() {
    const auto began = [this](const Touch& touch) { return swallowIf(onTouchBegan(touch)); };
    touches_ = kivra::events().onTouch(
        cells_, {.began = began,
                 .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                 .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                 .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

void TableWidget::addNewGameTouchListener() {
    const auto began = [this](const Touch& touch) {
        return swallowIf(cells_->containsWorldPoint(touch.location));
    };
    const auto ended = [this](const Touch&) {
        kivra::events().dispatch(event::kNewGameButton);
        kivra::events().dispatch(event::kDisableHighlightWinning);
        // If the state is still the finished round, this keeps a second tap from asking for
        // another new game.
        removeNewGameTouchListener();
    };
    touches_ = kivra::events().onTouch(cells_, {.began = began, .ended = ended});
}

void TableWidget::removeNewGameTouchListener() {
    // Once the new game has begun, the listener is the one for bets.
    if (viewState_ == EViewState::FinishRound) touches_.reset();
}

bool TableWidget::onTouchBegan(const Touch& touch) {
    // Forgets the last bet, so touching the same cell again raises its event again.
    betUnderFinger_.clear();
    if (!cells_->containsWorldPoint(touch.location)) return false;
    highlightSelectedItem(touch.location);
    return true;
}

void TableWidget::onTouchEnded(const Touch& touch) {
    disableHighlightSelected();
    betUnderFinger_.clear();
    // The cell under the finger at the end counts, not the one first touched; ending outside every
    // cell deals nothing.
    if (const std::string name = getSelectedItemName(touch.location); !name.empty())
        dealChipWithAnimation(name);
}

void TableWidget::highlightSelectedItem(kivra::Vec2 point) {
    const std::string name = getSelectedItemName(point);
    // Stores the new name and compares the old one in a single step. Moving within a cell does
    // nothing; moving from a cell to a gap puts the light out without an event.
    if (std::exchange(betUnderFinger_, name) == name) return;
    disableHighlightSelected();
    if (!name.empty()) kivra::events().dispatch(event::kSelectTableItem, name);
}

std::string TableWidget::getSelectedItemName(kivra::Vec2 point) const {
    if (!cells_->containsWorldPoint(point)) return {};
    const Children& cells = cells_->getChildren();
    // Searches from the last child back, so where cells overlap, the one drawn on top gets the
    // bet.
    const auto frontmost = std::find_if(
        cells.rbegin(), cells.rend(), [point](const Node* cell) { return cell->containsWorldPoint(point); });
    return frontmost == cells.rend() ? std::string() : (*frontmost)->getName();
}

}  // namespace roulette_app
