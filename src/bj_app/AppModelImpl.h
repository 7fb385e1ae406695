// The blackjack model. Its base gets it to the table; from there it sends the deals and turns, hands every
// answer to the game controller, and reports each round to the host once the player has seen it.
#pragma once

#include "bj_app/LanguageManager.h"
#include "bj_app/game/RoundRecord.h"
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

    /// Loads the texts and builds the scene; false when that fails. Neither controller is owned, and nothing
    /// else may be called before.
    bool initUI(IGameControllerModel& controller, ViewControllerImpl& view,
                const core::AppViewConfig& viewConfig);
    /// The device's back key: ends the engine.
    void close();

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

    RoundRecord& round() { return round_; }
    Money getTotalBet() const override { return round_.getTotalBet(); }
    Money getDealStake() const { return round_.dealStake; }
    Money getTotalPayout() const { return round_.totalPayout; }
    Money getSideStakesPayout() const { return round_.sideStakesPayout; }
    const std::vector<GameHand>& getHands() const { return round_.hands; }
    const GameLimits& getLimits() const { return limits_; }
    void setLimits(GameLimits limits) { limits_ = std::move(limits); }
    const GameLogic& getGameLogic() const { return gameLogic_; }
    const LanguageManager& texts() const { return texts_; }
    const thin_client::LoginData& getLoginData() const;

private:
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
    RoundRecord round_;
    GameLimits limits_;
    GameLogic gameLogic_;
    bool reloginAttempted_ = false;
};

}  // namespace bj_app
