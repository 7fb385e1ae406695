#pragma once

#include <optional>

#include "contract/Subscription.h"
#include "engine/scene/Node.h"
#include "roulette_app/presenter/IPresenter.h"
#include "roulette_app/view/IView.h"
#include "roulette_app/view/TableContainer.h"
#include "slidergame_app/table/FrameLayout.h"

namespace slider_lobby {
class ViewParams;
}

namespace roulette_app {

class DecisionWidget;
class HistoryWidget;
class ResultWidget;
class RouletteApp;
class RouletteWheelWidget;
class SceneWidget;
class StakesWidget;
class TableWidget;

/// The roulette's screen. It loads the scene, gives each part of it to a widget, turns the widgets' events
/// into calls of the presenter (MainViewEvents.cpp) and its calls into theirs (MainViewWidgets.cpp), and
/// leads from one view state to the next (MainViewStates.cpp).
class MainView : public kivra::Node, public IView {
public:
    /// Null when the scene is missing or lacks a node. The app outlives the view.
    static MainView* create(RouletteApp* app) { return app ? kivra::create<MainView>(*app) : nullptr; }

    explicit MainView(RouletteApp& app);
    bool init() override { return initNode(); }
    void onEnter() override;
    void onExit() override;

    /// Must be set before the view comes on stage.
    void setPresenter(IPresenterView* presenter) { presenter_ = presenter; }
    void updateFrameSize(kivra::Size size);

    void showHint(sport_service::HintPositionType position) override;
    void setScoreboardHeight(int /*height*/) override {}
    void changeState(EViewState state, bool animated) override;
    void spinWheel(int sector) override;
    void showResults(Money win, bool animated) override;
    void setBets(const Bets& bets, bool animated) override;
    void showWinningBets(const Bets& winning, const Bets& staked) override;
    void highlightWinningSector(int sector) override;
    void highlightWinningBets(const Bets& winning) override;
    void retainChips() override;
    void setStakesValues(const std::vector<int>& values) override;
    void setStakeIndex(int index) override;
    void setLimits(Money min, Money max) override;
    void setSectorsCount(int count) override;
    void setBetsConfigBets(const BetLayout&) override {}
    void setSpecificBetsConfigBets(const NumberColours& colours) override;
    void showHistory(int sector) override;
    void showHistory(const std::vector<int>& sectors) override;
    void showBallWinning(int sector) override;
    void setHighlightItems(const std::vector<std::string>& cells) override;
    void finishSpin() override;
    bool initialize() override;
    void uninitialize() override;
    void reset() override;
    void clear() override;
    using Node::update;
    void update() override {}
    void highlightMinLimit() override;
    void highlightMaxLimit() override;
    void onMaxLimitRestriction() override {}
    bool isUserActionsAvailable() const override { return state_ != EViewState::Default; }
    void enableUI(bool enabled) override;
    void enableGameSessionInfo(bool /*enabled*/) override {}
    void onHideGameAction() override;

protected:
    bool initNode() { return Node::init() && initialize(); }
    virtual RouletteWheelWidget* createRouletteWheelWidget() const;
    virtual TableWidget* createTableWidget() const;
    virtual DecisionWidget* createDecisionWidget() const;
    virtual HistoryWidget* createHistoryWidget() const;
    virtual StakesWidget* createStakesWidget() const;
    virtual ResultWidget* createResultWidget() const;
    virtual bool createWidgets();
    /// Binds the widget to the scene's node of that name, and adopts it.
    bool addWidget(SceneWidget* widget, std::string_view nodeName, int z);
    virtual void updateWidgetsView();

    virtual void addEventListeners();
    void removeEventListeners() { listeners_.clear(); }
    /// Until the listeners are removed.
    void listen(const char* event, std::function<void()> handler);
    virtual void onReadyToSpin();
    void onNewGameButtonClick();

    void showBettingControls();
    virtual void showDefaultView();
    virtual void showNewGameViewWithAnimation();
    virtual void showSpinViewWithAnimation();

    /// Makes the presenter's queue wait for an animation.
    const AnimationCallbacks queueWaits_;
    slidergame_app::FrameLayout layout_;

    // The widgets are children of the view.
    RouletteWheelWidget* wheel_ = nullptr;
    TableWidget* table_ = nullptr;
    DecisionWidget* decision_ = nullptr;
    HistoryWidget* history_ = nullptr;
    StakesWidget* stakes_ = nullptr;
    ResultWidget* result_ = nullptr;

private:
    bool createMainScene();
    kivra::Vec2 getChipsInitPosition() const;

    /// The table takes bets only while the view is on stage.
    void Activate();
    void Deactivate();

    void onAnimationStarted() { presenter_->onAnimationStarted(); }
    void onAnimationFinished() { presenter_->onAnimationFinished(); }
    void onSpinStarted() { onAnimationStarted(); }
    void onSpinFinished() { onAnimationFinished(); }
    void onSpinButtonClick();
    void onRebetButtonClick();
    void onDoubleRebetButtonClick();
    void onUndoButtonClick();
    void onClearButtonClick();
    void onDisableHighlightWinning();
    void onUpdateTotalBet();
    void onStakeIndexChanged();
    void onSelectTableItem(const std::string& betName);
    void onViewParamsChanged(const slider_lobby::ViewParams& params);
    /// Undo and clear are there exactly when the table holds bets.
    void updateWagerButtons();
    /// Tells the tracker of a tap, with the round's total bet.
    void trackBet(const std::string& event) const;
    /// The three places from which the next round is started.
    void enableNextRound(bool enabled);

    void hideAll();
    void showNewGameView();
    void showFinishRoundView();
    void showFinishRoundViewWithAnimation();

    RouletteApp& app_;
    IPresenterView* presenter_ = nullptr;
    kivra::Node* sceneRoot_ = nullptr;
    kivra::Node* stakesContainer_ = nullptr;
    std::optional<TableContainer> tableContainer_;
    float lobbyOffset_ = 0;
    EViewState state_ = EViewState::Default;
    std::vector<kivra::Connection> listeners_;
    core::Subscription viewParams_;
};

}  // namespace roulette_app
