#pragma once

#include "roulette_app/LangManager.h"
#include "roulette_app/table/ChipFlights.h"
#include "roulette_app/table/LimitLabels.h"
#include "roulette_app/table/TableBetsWidget.h"
#include "roulette_app/table/TableHighlights.h"
#include "roulette_app/view/EViewState.h"
#include "slidergame_app/BaseView.h"

namespace common {
class IResourceLoader;
}

namespace kivra {
class Sprite;
}

namespace roulette_app {

/// The betting table. It takes the player's touches, where the name of the cell under the finger is the name
/// of the bet, and moves chips on and off the table (TableWidgetChips.cpp).
class TableWidget : public SceneWidget, public ILanguageClient<TableWidget>, public slidergame_app::BaseView {
public:
    TableWidget() : LanguageListener(this) {}

    /// Finds the table's localised picture. It outlives the widget, and is set before the node.
    void setLoader(const common::IResourceLoader* loader) { loader_ = loader; }
    const common::IResourceLoader* getLoader() const { return loader_; }
    /// Where the player's chips come from, and where the bank is, in screen points.
    void setChipOrigin(kivra::Vec2 point) { flights_.setPlayerPoint(point); }
    void setOffTablePoint(kivra::Vec2 point) { flights_.setOffTablePoint(point); }

    /// Decides what a touch does once the view is enabled: it bets, or it starts a new game.
    void setViewState(EViewState state) { viewState_ = state; }
    void enableView(bool enabled) override;
    /// Ends whatever a finger on the table has begun.
    virtual void deactivate() { disableHighlightSelected(); }
    /// Empties the table and disables it.
    void reset() override;
    void languageChanged();

    // Limits and chip values

    void setLimits(Money min, Money max) { limits_.set(min, max); }
    void clearLimits() { limits_.clear(); }
    void highlightMinLimit() { limits_.pulseMin(); }
    void highlightMaxLimit() { limits_.pulseMax(); }
    void setStakesValues(const std::vector<int>& values) { bets_->setStakesValues(values); }
    /// The chip that a touch places.
    Money getBetValue() const { return betValue_; }
    void setBetValue(Money value) { betValue_ = value; }

    // Highlights

    void highlightItems(const std::vector<std::string>& cells) { highlights_.showCells(cells); }
    void disableHighlightSelected() { highlights_.disableHighlight(); }
    void highlightWinningSector(int sector);
    void highlightWinningBets(const Bets& winning);
    void disableHighlightWinning(bool animated) { highlights_.hideWinning(animated); }

    // Bets. Only the player's own changes raise the total-bet event, so that a round's stakes outlast the
    // winnings that replace them on the table.

    Bets getCurrentBets() const { return bets_->getCurrentBets(); }
    bool isNoMoreBets() const { return countTotalBet() <= 0; }
    void undoTableBets(const AnimationCallbacks& callbacks);
    void removeChipStackLayerByName(const std::string& betName) { bets_->removeBet(betName); }
    void clearTableBets();
    void clearTableBetsWithAnimation(const AnimationCallbacks& callbacks);
    /// Also forgets the winnings that were still to be collected.
    void resetTableBets();

    void updateTableBetsWidget(const Bets& bets) { bets_->updateBets(bets); }
    /// Collects the last winnings, and deals the bets again.
    void updateBets(const Bets& bets, const AnimationCallbacks& callbacks);
    /// Pays the winning bets and takes the losing ones, which have the amount 0.
    void showWinningBetsWithAnimation(const Bets& winning, const Bets& staked,
                                      const AnimationCallbacks& callbacks);
    /// Collects the last winnings.
    void retainChipsWithAnimation(const AnimationCallbacks& callbacks);

protected:
    void findNodes(NodeBinder& nodes) override;
    void setUp() override;
    /// Forgets the finger on the table and the chips in the air.
    virtual void clear();
    virtual void addNewGameTouchListener();
    void removeNewGameTouchListener();
    /// Whether the table takes the touch; the others hear only of one that it took.
    virtual bool onTouchBegan(const kivra::Touch& touch);
    virtual void onTouchMoved(const kivra::Touch& touch) { highlightSelectedItem(touch.location); }
    virtual void onTouchEnded(const kivra::Touch& touch);
    virtual void onTouchCancelled(const kivra::Touch& touch) { onTouchEnded(touch); }
    /// Has the cells of the bet at that screen point lit, in place of any others.
    void highlightSelectedItem(kivra::Vec2 point);

private:
    void addBetTouchListener();
    /// Empty when there is no cell at that screen point.
    std::string getSelectedItemName(kivra::Vec2 point) const;
    void localizeTableImage();

    Money countTotalBet() const { return calcTotalBet(getCurrentBets()); }
    /// Whether one more chip would be too much, and whether the bets are too little. That limit then pulses.
    bool isMaxLimitReached() { return limits_.warnIfAboveMax(countTotalBet() + betValue_); }
    bool isMinLimitReached() { return limits_.warnIfBelowMin(countTotalBet()); }
    /// Returns whether the bets are still below the minimum.
    bool addBet(const std::string& betName);
    void dealChipWithAnimation(const std::string& betName);
    std::optional<TableBetsWidget::DealtChip> undoBets();
    void retainChipsAnimation();
    void rebetChipsAnimation(const Bets& bets);
    void payWinnings(const Bets& winning, const Bets& staked);
    void takeLosses(const Bets& winning, const Bets& staked);
    /// Lifts a stack of that amount off the bet's cell.
    kivra::Node* setMovingChipLayer(Money amount, const std::string& betName);
    kivra::Node* makeStack(Money amount) const;

    const common::IResourceLoader* loader_ = nullptr;
    kivra::Node* cells_ = nullptr;
    kivra::Node* betsContainer_ = nullptr;
    kivra::Sprite* image_ = nullptr;
    TableBetsWidget* bets_ = nullptr;
    TableHighlights highlights_;
    LimitLabels limits_;
    ChipFlights flights_;

    Money betValue_ = 0;
    std::string betUnderFinger_;
    /// From a result until its chips are collected.
    Bets lastWinningBets_;
    EViewState viewState_ = EViewState::Default;
    kivra::Connection touches_;
};

}  // namespace roulette_app
