#pragma once

#include "bj_app/game/Hands.h"
#include "common/protocol/ErrorState.h"
#include "slidergame_app/table/GameLimits.h"

namespace bj_app {

using slidergame_app::GameLimits;

struct StartGameData {
    /// The round was interrupted, and has come back with the join.
    bool restored = false;
};

/// The game controller's commands to the view. The view plays them in order, each after the animations of
/// the one before. Hands are counted from 0.
class IViewControllerGame {
public:
    /// As a hand to switch to: both hands of a split.
    static constexpr int kAllHands = -1;
    /// As the dealer's value: more cards follow, so none is shown yet.
    static constexpr int kNoValue = -1;

    virtual ~IViewControllerGame() = default;

    virtual void SetLimits(const GameLimits& limits) = 0;
    /// Clears the table and asks for bets.
    virtual void StartDeal(int minStake, int maxStake, bool animated) = 0;
    /// Lays out the model's hands and stakes.
    virtual void StartGame(const StartGameData& data) = 0;
    /// Drops what has not been shown yet, and empties the table at once.
    virtual void Reset() = 0;
    virtual void ShowActions(const std::vector<ActionType>& actions) = 0;
    virtual void ShowGameResult() = 0;
    virtual void SetDealerCards(const std::vector<Card>& /*cards*/) {}
    virtual void SetPlayerCards(const std::vector<Card>& /*cards*/) {}
    /// Turns the hole card over.
    virtual void ShowDealerCard(const Card& card, int value, bool afterPeek) = 0;
    virtual void HitPlayerCard(int hand, const Card& card, const HandValue& value) = 0;
    virtual void HitDealerCards(const std::vector<Card>& cards) = 0;
    virtual void TiltDealerCard() = 0;
    /// Parts the pair, and deals each hand what it holds beyond its first card.
    virtual void Split(const std::vector<GameHand>& hands) = 0;
    virtual void UpdateHandStake(int hand, Money stake) = 0;
    virtual void UpdateHandValue() = 0;
    virtual void SetHandInsurance(int hand, Money amount) = 0;
    virtual void SwitchHand(int hand) = 0;
    virtual void OnError(common::ErrorType type, const common::ErrorState& error) = 0;
    virtual void OnFinishRound() = 0;
    /// Tells the controller when everything so far has been shown.
    virtual void HandleGameState(GameState::EState state) = 0;
    virtual void onLanguageChanged() = 0;
    virtual void moveInsuranceBet() = 0;
    virtual void HideActions() = 0;
    virtual void EnableUserActions(bool enable) = 0;
    virtual void ShowGameSessionsToolTip() = 0;
    virtual void HideGameSessionsToolTip() = 0;
    virtual void SetDecksCount(int count) = 0;
    virtual void MovePlayersSideStake(const SideStake& /*result*/) {}
    virtual void MoveDealersSideStake(const SideStake& /*result*/) {}
};

}  // namespace bj_app
