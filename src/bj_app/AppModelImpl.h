// The blackjack model. Its base gets it to the table; from there it sends the deals and turns, hands every
// answer to the game controller, and reports each round to the host once the player has seen it.
#pragma once

#include "bj_app/LanguageManager.h"
#include "bj_app/game/Hands.h"
#include "bj_app/protocol/IDataSource.h"
#include "network/thin_client/protocol/Login.h"
#include "slidergame_app/table/GameLimits.h"
#include "slidergame_app/table/TableModel.h"

namespace core {
struct AppViewConfig;
}

namespace bj_app {

class BjApp;
class IGameControllerModel;
class ViewControllerImpl;

using slidergame_app::GameLimits;

/// What the game controller asks of the model. A bool says whether the request is on its way.
class IModelGameController {
public:
    virtual ~IModelGameController() = default;

    /// A stake outside the limits is refused. One that comes before the join waits for it.
    virtual bool Deal(const StakeState& stake) = 0;
    virtual bool Turn(ActionType action) = 0;
    virtual bool FinishRound() = 0;
    /// The view has shown this state.
    virtual void OnGameStateHandled(GameState::EState state) = 0;
    virtual void OpenCashier() = 0;
    virtual void OpenHelp() = 0;
    virtual void OpenResponsibleGaming() = 0;
    virtual void HideGame() = 0;
};

class AppModelImpl : public slidergame_app::TableModel,
                     public IDataSourceClient,
                     public IModelGameController {
public:
    AppModelImpl(BjApp& app, IDataSourceProvider& network);
    ~AppModelImpl() override { uninitialize(); }

    /// Loads the texts and builds the scene; false when that fails. Neither controller is owned, and nothing
    /// else may be called before.
    bool initUI(IGameControllerModel& controller, ViewControllerImpl& view,
                const core::AppViewConfig& viewConfig);
    /// The device's back key: ends the engine.
    void close();

    /// For a chip that the table cannot take.
    using TableModel::askAgainIfTurnedAway;
    bool Deal(const StakeState& stake) override;
    bool Turn(ActionType action) override;
    bool FinishRound() override { return network_.requestFinishRound(); }
    void OnGameStateHandled(GameState::EState state) override;
    void OpenCashier() override { onDepositAction(); }
    void OpenHelp() override { onOpenHelpAction(); }
    void OpenResponsibleGaming() override { onOpenResponsibleGamingAction(); }
    void HideGame() override { onHideGameAction(); }

    void onConfiguration(const ConfigurationResponse& answer) override;
    void onLogin(const thin_client::LoginResponse& answer) override;
    void onJoin(const JoinResponse& answer) override;
    void showRestoredStakes(const JoinResponse& answer) override;
    void onDeal(const DealResponse& answer) override { onRoundStep(answer); }
    void onTurn(const TurnResponse& answer) override { onRoundStep(answer); }
    void onFinishRound(const FinishRoundResponse& answer) override;
    void onDealError(const common::ErrorState& error) override { onGameError(error); }
    void onTurnError(const common::ErrorState& error) override;
    void onFinishRoundError(const common::ErrorState& error) override { onGameError(error); }
    /// Logs in again when the session has expired, once until the next join or host command. Returns whether
    /// it did.
    bool onErrorHandler(const common::ErrorState& error);

    void onCommandInit(int gameTypeId) override;
    void onCommandReset(int gameTypeId) override;
    void onRegulationAborted() override;
    bool isUIEnabled() const override;
    void enableUI(bool enable) override;

    /// What the lobby bar shows: everything at stake in the round, or else what waits to be dealt.
    Money getTotalBet() const override {
        return totalStake_ != 0 ? totalStake_ : dealStake_ + dealersPairStake_ + playersPairStake_;
    }

    // What is bet and what lies on the table, besides the balance and the round's ids of the base. The
    // game controller writes it from the server's states, the betting panel adds chips to it, and the view
    // reads it.

    Money getDealStake() const { return dealStake_; }
    void setDealStake(Money stake) { dealStake_ = stake; }
    Money getPlayersPairStake() const { return playersPairStake_; }
    void setPlayersPairStake(Money stake) { playersPairStake_ = stake; }
    Money getDealersPairStake() const { return dealersPairStake_; }
    void setDealersPairStake(Money stake) { dealersPairStake_ = stake; }
    Money getTotalStake() const { return totalStake_; }
    void setTotalStake(Money stake) { totalStake_ = stake; }
    /// Of the hands, without the side bets.
    Money getTotalPayout() const { return totalPayout_; }
    void setTotalPayout(Money payout) { totalPayout_ = payout; }
    Money getPlayersPairPayout() const { return playersPairPayout_; }
    void setPlayersPairPayout(Money payout) { playersPairPayout_ = payout; }
    Money getDealersPairPayout() const { return dealersPairPayout_; }
    void setDealersPairPayout(Money payout) { dealersPairPayout_ = payout; }
    Money getSideStakesPayout() const { return sideStakesPayout_; }
    void setSideStakesPayout(Money payout) { sideStakesPayout_ = payout; }
    Money getTotalWinAmount() const { return totalWinAmount_; }
    void setTotalWinAmount(Money amount) { totalWinAmount_ = amount; }
    bool isInGame() const { return inGame_; }
    void setInGame(bool inGame) { inGame_ = inGame; }
    bool isGameFinished() const { return gameFinished_; }
    void setGameFinished(bool finished) { gameFinished_ = finished; }
    const std::vector<GameHand>& getHands() const { return hands_; }
    void setHands(std::vector<GameHand> hands) { hands_ = std::move(hands); }
    const DealerHand& getDealerHand() const { return dealerHand_; }
    void setDealerHand(DealerHand hand) { dealerHand_ = std::move(hand); }
    const GameLimits& getLimits() const { return limits_; }
    void setLimits(GameLimits limits) { limits_ = std::move(limits); }

    const GameLogic& getGameLogic() const { return gameLogic_; }
    const LanguageManager& texts() const { return texts_; }
    const thin_client::LoginData& getLoginData() const;

private:
    /// Forgets the controllers and the host client, which may have gone already. The base then takes the
    /// model off the network.
    void uninitialize();

    void resetGame() override;
    void showCachedTable() override;
    void provideNewGame() override;
    void changeLanguage() override;
    void setScoreboardHeight(int height) override;
    void showError(const common::ErrorState& error) override;

    bool withinLimits(const StakeState& stake) const;
    void onRoundStep(const StateResponse& answer);
    void updateBalance(const common::GameApiResponse& answer);

    IDataSourceProvider& network_;
    IGameControllerModel* controller_ = nullptr;
    ViewControllerImpl* view_ = nullptr;
    LanguageManager texts_;

    // The stakes outlast their round, for a rebet.
    Money dealStake_ = 0;
    Money playersPairStake_ = 0;
    Money dealersPairStake_ = 0;
    Money totalStake_ = 0;
    Money totalPayout_ = 0;
    Money playersPairPayout_ = 0;
    Money dealersPairPayout_ = 0;
    Money sideStakesPayout_ = 0;
    Money totalWinAmount_ = 0;
    bool inGame_ = false;
    bool gameFinished_ = true;
    std::vector<GameHand> hands_;
    DealerHand dealerHand_;
    GameLimits limits_;
    GameLogic gameLogic_;
    bool reloginAttempted_ = false;
};

}  // namespace bj_app
