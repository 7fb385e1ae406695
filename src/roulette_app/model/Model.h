#pragma once

#include "roulette_app/model/History.h"
#include "roulette_app/model/IModel.h"
#include "roulette_app/presenter/IPresenter.h"
#include "roulette_app/protocol/IDataSource.h"
#include "slidergame_app/table/TableModel.h"

namespace roulette_app {

/// One session at a roulette table: the bets, the spin that the server has decided, and the last numbers.
/// A round is a start-round message and, once the player has seen the wheel stop, a finish-round message.
class Model : public slidergame_app::TableModel, public IModel, public IDataSourceClient {
public:
    /// Both outlive the model. It loads the texts, so it is made before the view.
    Model(slidergame_app::TableGameApp& app, IDataSourceProvider& network);

    /// Must be set before the app starts.
    void setPresenter(IPresenterModel* presenter) { presenter_ = presenter; }
    /// While the bet layout names no known wheel, any number that some wheel has will do.
    bool isOnWheel(int sector) const;

    // From the app and the slider base
    void run() override { TableModel::run(); }
    void stop() override { leave(); }
    void resume() override;
    void pause() override;
    bool isUIEnabled() const override { return isJoined() && presenter_->isUserActionsAvailable(); }
    void enableUI(bool enabled) override { presenter_->enableUI(enabled); }

    // From the presenter
    const std::string& getUserName() const override { return TableModel::getUserName(); }
    const std::string& getGameId() const override { return TableModel::getGameId(); }
    const std::string& getPartnerSessionId() const override { return TableModel::getPartnerSessionId(); }
    const std::string& getParticipationId() const override { return TableModel::getParticipationId(); }
    Money getTotalBet() const override { return calcTotalBet(currentBets_); }
    int getHiglightItems(const std::string& betName, std::vector<std::string>& cells) const override;
    const GameLimits& getGameLimits() const override { return gameLimits_; }
    RoundState getGameStateState() const override { return gameState_.getState(); }
    Bets getCurrentBets() const override { return currentBets_; }
    const SpinResult& getSpinResult() const override { return gameState_.getSpinResult(); }
    const std::vector<int>& getHistory() const override { return history_.numbers(); }

    void onUpdateTotalBet(const Bets& bets) override;
    bool onSpinAction(const Bets& bets) override;
    bool onRebetSpinAction() override { return rebet(currentBets_); }
    bool onDoubleRebetSpinAction() override;
    void onNewGameAction() override;
    void onDepositAction() override { TableModel::onDepositAction(); }
    void onRetryAction() override { TableModel::onRetryAction(); }
    void onReloginAction() override { TableModel::onReloginAction(); }
    void onCloseGameAction() override { TableModel::onCloseGameAction(); }
    void onOpenHelpAction() override { TableModel::onOpenHelpAction(); }
    void onOpenResponsibleGamingAction() override { TableModel::onOpenResponsibleGamingAction(); }
    void onHideGameAction() override;
    void onGameStateHandled(RoundState state) override;
    void updateBetIndex(int index) override { TableModel::updateBetIndex(index); }

    // From the game server
    void onConfiguration(const ConfigurationResponse& answer) override;
    void onJoin(const JoinResponse& answer) override;
    void showRestoredStakes(const JoinResponse& answer) override;
    void onStartSpin(const StartRoundResponse& answer) override;
    void onFinishSpin(const FinishRoundResponse& answer) override;
    void onStartError(const common::ErrorState& error) override { onGameError(error); }
    void onFinishError(const common::ErrorState& error) override { onGameError(error); }

private:
    void resetGame() override;
    void showCachedTable() override;
    void provideNewGame() override { presenter_->provideNewGame(); }
    void changeLanguage() override;
    void setScoreboardHeight(int height) override { presenter_->setScoreboardHeight(height); }

    const BetsConfig& betLayout() const { return gameLogic_.getBetsConfig(); }
    void setBetsConfig();
    void takeOverLimits();
    void loadHistory();
    void restoreSpin();
    /// Has the broken limit pointed out. A watch spin has no minimum.
    bool checkLimits(Money total);
    bool rebet(Bets bets);
    /// Also tells the lobby whether the player may leave.
    void enterState(RoundState state);

    IDataSourceProvider& network_;
    IPresenterModel* presenter_ = nullptr;
    GameLogic gameLogic_;
    GameLimits gameLimits_;
    GameState gameState_;
    Bets currentBets_;
    History history_;
};

}  // namespace roulette_app
