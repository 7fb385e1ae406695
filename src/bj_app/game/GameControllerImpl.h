// The server decides every card and sends the whole table after each step. The controller compares each
// state with the one before and turns the difference into commands for the view. The other way, it hands
// the player's choices to the model.
#pragma once

#include "bj_app/game/IGameController.h"
#include "bj_app/game/IViewControllerGame.h"

namespace bj_app {

class AppModelImpl;

class GameControllerImpl : public IGameControllerModel, public IGameControllerView {
public:
    explicit GameControllerImpl(AppModelImpl& model);

    /// Must be set before anything else is called.
    void setViewController(IViewControllerGame* view) { view_ = view; }

    void onGameStateChanged(const std::string& providerGameId, const GameState& state) override;
    void onLimitStakeChanged(const slidergame_app::LimitsState& limits) override;
    void onError(common::ErrorType type, const common::ErrorState& error) override;
    void onFinishRound() override { view_->OnFinishRound(); }
    void Reset() override;
    void enableGameSessionInfo(bool enable) override;
    void onLanguageChanged() override;

    bool OnAction(ActionType action) override;
    bool OnDeal() override;
    bool On2xbet() override;
    bool OnRebet() override;
    void OnNewStake() override;
    void onDeposit() override;
    void OnGameStateHandled(GameState::EState state) override;
    void OnRelogin() override;
    void OnRetry() override;
    void OnCloseGame() override;
    void OnHelp() override;
    void OnResponsibleGaming() override;
    void onHint() override;

protected:
    virtual void startNewGame(const GameState& state) { view_->StartGame({state.isRestored()}); }
    virtual void gameResult(std::span<const HandState> /*hands*/) { view_->ShowGameResult(); }
    /// Sums up the model's hands.
    virtual void updateModel();
    /// The last step for every state.
    virtual void handleSideStakes(const GameState& /*state*/) {}
    /// Is given the first hand before the model takes a state.
    virtual void updateSideStakes(const HandState& /*hand*/) {}
    virtual void updatePlayerHandValue() { view_->UpdateHandValue(); }

    AppModelImpl& model() const { return model_; }
    IViewControllerGame& view() const { return *view_; }
    /// What the next deal sends.
    StakeState& dealStake() { return dealStake_; }

private:
    void showRound(const GameState& state);
    void recordRound(const GameState& state, bool isFinished);
    void showPlayersCards(const GameState& state, int handInPlay);
    void startSplit(int handInPlay);
    void updateCurrentHand(int index, const HandState& before, const HandState& after);
    void updateDealerHand(const GameState& state);
    void offerActions(const GameState& state);
    bool isPeekDealerCard(const GameState& state) const;
    bool dealerPeeks() const;
    void handleNoGameState(bool animated);
    /// Forgets the round, but not its stakes.
    void FinishHand();

    AppModelImpl& model_;
    IViewControllerGame* view_ = nullptr;
    GameState lastState_;
    StakeState dealStake_;
    ActionType lastAction_ = ActionType::None;
    bool insuranceTaken_ = false;
    bool finishRequested_ = false;
};

}  // namespace bj_app
