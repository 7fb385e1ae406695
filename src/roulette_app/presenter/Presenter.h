/*
 * Joins the two sides of the roulette table by forwarding calls. Those the model makes mostly end
 * in the view, those the view makes mostly end in the model, and the answers to spin and rebet
 * calls return to the view unchanged. One-line forwards take effect at once, while steps given to
 * PushToQueue wait their turn in the queue. The view's reports of animation start and end are
 * passed to that queue, which is how it learns when to hold and when to go on.
 */
#pragma once

#include "common/queues/UIQueue.h"
#include "roulette_app/model/IModel.h"
#include "roulette_app/presenter/IPresenter.h"
#include "roulette_app/view/IView.h"

namespace roulette_app {

using UIQueue = common::UIQueue;

/// Stands between model and view. What the player must see in order goes through a queue that waits for
/// each animation; the rest is passed straight on. Model and view outlive it.
class Presenter : public IPresenterModel, public IPresenterView {
public:
    // Only binds the references and calls neither object, so both may still be finishing their own
    // setup at this point.
    Presenter(IModel& model, IView& view) : model_(model), view_(view) {}

    void setGameLimits(const GameLimits& limits) override;
    void setSectorsCount(int count) override { view_.setSectorsCount(count); }
    void setBetsConfigBets(const BetLayout& layout) override { view_.setBetsConfigBets(layout); }
    void setSpecificBetsConfigBets(const NumberColours& colours) override {
        view_.setSpecificBetsConfigBets(colours);
    }
    void setBets(const Bets& bets) override;
    /// The lobby bar shows the total.
    void setTotalBet(Money) override {}
    void setScoreboardHeight(int height) override;
    void showHint(sport_service::HintPositionType position) override { view_.showHint(position); }
    void onStartSpin(const SpinResult& result) override;
    void onFinishSpin() override;
    void onJoin(bool restored) override;
    void clearGame() override;
    void uninitialize() override;
    void reset() override;
    void update() override;
    void onLanguageChanged() override;
    void onMinLimitRestriction() override;
    void onMaxLimitRestriction() override;
    void provideNewGame() override;
    bool isUserActionsAvailable() const override { return view_.isUserActionsAvailable(); }
    // Acts at once, ahead of any step that still waits in the queue. Code that needs the change to
    // follow an animation has to push it as a step instead.
    void enableUI(bool enabled) override { view_.enableUI(enabled); }
    void enableGameSessionInfo(bool enabled) override { view_.enableGameSessionInfo(enabled); }
    void onHideGameAction() override { view_.onHideGameAction(); }
    void showHistory(const std::vector<int>& numbers) override { view_.showHistory(numbers); }
    // The numbers are read from the model at the moment of the call, so the model has to record a
    // new number before it asks for the update.
    void updateHistory() override { showHistory(model_.getHistory()); }

    // The view has to report both ends of an animation. A start without its end would leave the
    // queue waiting and hold back the steps behind it.
    void onAnimationStarted() override { queue_.onStarted(); }
    void onAnimationFinished() override { queue_.onEnded(); }
    bool onSpin(const Bets& bets) override { return model_.onSpinAction(bets); }
    void onUpdateTotalBet(const Bets& bets) override { model_.onUpdateTotalBet(bets); }
    bool onDoubleRebet() override { return model_.onDoubleRebetSpinAction(); }
    bool onRebet() override { return model_.onRebetSpinAction(); }
    void onNewGame() override;
    void onDeposit() override { model_.onDepositAction(); }
    void onRetry() override { model_.onRetryAction(); }
    void onRelogin() override { model_.onReloginAction(); }
    void onCloseGame() override { model_.onCloseGameAction(); }
    void onSelectTableItem(const std::string& betName) override;
    void onHelp() override { model_.onOpenHelpAction(); }
    void onResponsibleGaming() override { model_.onOpenResponsibleGamingAction(); }
    void onHint() override { model_.onHideGameAction(); }
    Money getTotalBet() const override { return model_.getTotalBet(); }
    void updateBetIndex(int index) override { model_.updateBetIndex(index); }

private:
    // A step can run after the method that pushed it has returned, so it must capture parameters
    // such as a SpinResult by value; a captured reference would dangle.
    void PushToQueue(std::function<void()> step) { queue_.push_back(std::move(step)); }
    void startSpin(int sector, const Bets& winning, Money win);
    void showState(RoundState state);
    void showFinishedSpin();
    void showBettingTable();
    // Fetches the limits from the model and sends them down the same path as limits that the model
    // sets itself, so both are shown alike.
    void updateStakes() { setGameLimits(model_.getGameLimits()); }
    /// A watch spin wins nothing, whatever its result says.
    Money winOf(const SpinResult& result) const;

    IModel& model_;
    IView& view_;
    UIQueue queue_;
};

}  // namespace roulette_app
