// What the card and the wheel games do alike between the host, the lobby and the game server: they fetch
// their configuration, log in, show the table from the cached limits, join it, and leave it again. A game's
// model adds its rounds, and fills in the hooks that reach its view.
#pragma once

#include <optional>

#include "common/queues/CallbackQueue.h"
#include "contract/LobbyMessages.h"
#include "contract/Subscription.h"
#include "slidergame_app/ISliderGameClient.h"
#include "slidergame_app/table/HostLine.h"
#include "slidergame_app/table/ITableData.h"
#include "slidergame_app/table/LimitsCache.h"
#include "sportService/client/ISportDataClient.h"

namespace common {
class GameApiResponse;
}

namespace thin_client {
class JoinResponse;
}

namespace slidergame_app {

class EffectPlayer;
class SliderGameAppConfig;
class TableGameApp;

class TableModel : public ISliderGameClient,
                   public sport_service::ISportDataClient,
                   public virtual ITableDataClient {
public:
    /// All four outlive the model. The subclass registers itself with the network.
    TableModel(TableGameApp& app, ITableDataProvider& network, common::LanguageManager& texts,
               EffectPlayer& audio);
    ~TableModel() override;

    // From the app and the slider base
    void run() override;
    void resume() override;
    virtual void pause();
    /// Gives up the seat, and goes back to real money.
    void leave();
    void restart() override { onRetryAction(); }
    void onPopupActionCancel() override { goOn(); }
    void onPopupActionOK() override { goOn(); }
    void onPopupActionCloseGame() override { onCloseGameAction(); }
    void onPopupActionDeposit() override;
    void onPopupActionRetry() override;
    void onPopupActionRelogin() override;
    /// A regulation that could not be answered has dropped the held message.
    void onRegulationError(const common::ErrorState& error) override;
    /// The held message will never be answered, so the player must be given something else to do.
    virtual void onRegulationAborted();
    void onConnectionError(const common::ErrorState& error) override { fail(error); }
    sport_service::ISportDataClient* getSportDataClient() override { return this; }

    // From the host
    void setSportProvider(sport_service::ISportProvider* provider) override { host_.setProvider(provider); }
    void onAppInfo(const sport_service::AppInfo&) override {}
    void onLoginInfo(const sport_service::HostLogin&) override {}
    void onScoreBoardInfo(const sport_service::SportScore& score) override;
    void onHintInfo(sport_service::HintPositionType) override {}
    void onGameVisible(bool visible) override;
    void onCommandInit(int gameTypeId) override;
    void onCommandLogout(int gameTypeId) override;
    void onCommandReset(int gameTypeId) override;

    // From the game server
    void onLogin(const thin_client::LoginResponse& answer) override;
    void onLoginError(const common::ErrorState& error) override;
    void onJoinError(const common::ErrorState& error) override;
    void onConfigurationError(const common::ErrorState& error) override;
    void onRefusal(const common::GameApiResponse& answer) override;

    // From the player. They are virtual so that a game's own interface can name them too.
    virtual void onRetryAction();
    virtual void onReloginAction();
    virtual void onCloseGameAction();
    virtual void onDepositAction();
    virtual void onOpenHelpAction();
    virtual void onOpenResponsibleGamingAction();
    virtual void onHideGameAction() { host_.hideGame(); }
    /// Remembers the chosen chip, for this game and currency.
    virtual void updateBetIndex(int index);

    /// Tells the lobby's bar the balance, the bet and the ids.
    void publishInfoData() const;
    virtual Money getTotalBet() const = 0;
    /// Nothing until the server has told it.
    std::optional<Money> getBalance() const { return balance_; }
    void forgetBalance() { balance_.reset(); }
    const std::string& getGameId() const { return gameId_; }
    void setGameId(std::string id) { gameId_ = std::move(id); }
    const std::string& getPartnerSessionId() const { return partnerSessionId_; }
    void setPartnerSessionId(std::string id) { partnerSessionId_ = std::move(id); }
    const std::string& getParticipationId() const { return participationId_; }
    void setParticipationId(std::string id) { participationId_ = std::move(id); }
    void forgetRoundIds();
    const std::string& getUserName() const;
    /// "FUN" for play chips.
    std::string getCurrencyCode() const;
    const SliderGameAppConfig& config() const;

protected:
    /// Forget the round and the bets, and empty the view.
    virtual void resetGame() = 0;
    /// Ask for bets within `getLimitsState`, although the table has not been joined yet.
    virtual void showCachedTable() = 0;
    /// A popup has gone: ask for bets, unless the player has something to do already.
    virtual void provideNewGame() = 0;
    /// The texts are now in another language than the view's.
    virtual void changeLanguage() = 0;
    virtual void setScoreboardHeight(int height) = 0;
    /// The slider base shows the popup; this is for whatever else the game does about any error.
    virtual void showError(const common::ErrorState& /*error*/) {}

    /// The end of the game's `onConfiguration`: logs in.
    void onConfigured();
    /// The start of the game's `onJoin`. It clears the game for a restored round, and for limits that are not
    /// on show. Returns whether the latter: the game must then show `getLimitsState` afresh.
    bool beginJoin(const thin_client::JoinResponse& answer, const LimitsState& limits);
    /// The end of the game's `onJoin`: runs what has waited for it.
    void endJoin();
    bool isJoined() const { return joined_; }
    /// Whether a move can be sent: the table was joined, and since then the game has not been cleared, nor
    /// has an answer left the round in doubt.
    bool isSeated() const { return seated_; }
    /// Asks for a seat again if the last attempt has failed. The step is dropped when this one fails or the
    /// game is cleared.
    void deferUntilJoined(common::CallbackQueue::Callback step);
    /// Asks for a seat again if the last attempt has failed, as any move on the table does.
    void askAgainIfTurnedAway();

    /// Takes over an answer's balance, when it has one it can be read, and its ids.
    void recordAnswer(const common::GameApiResponse& answer);
    /// The error of a game message: tells the host of an expired session, calls `showError` and frees the
    /// lobby. After one that leaves the round unknown, the table must be joined again.
    void onGameError(const common::ErrorState& error);
    /// Play chips are not reported, and neither is a balance that the server has not told.
    void reportBalance();
    /// Tells the host, and counts the round for the question to play for real; nothing unless the host has
    /// heard the round begin.
    void reportEndRound();
    void updateGameAppState(slider_lobby::EGameAppState state) const;

    void clearGame();
    /// Loads the texts in the player's language. The subclass calls it before its view is made.
    bool loadLanguage();
    const LimitsState& getLimitsState() const { return limits_; }
    HostLine& host() { return host_; }
    TableGameApp& app() const { return app_; }

private:
    void listenToLobby();
    void onLobbyInfo(const slider_lobby::LobbyInfoData& info);
    void askForSeat();
    /// After a popup: a round that the server holds open is brought back, and otherwise bets are asked for.
    void goOn();
    void requestConfiguration();
    void startOver();
    void turnAway(sport_service::SportErrorType step, const common::ErrorState& error);
    void fail(const common::ErrorState& error);
    common::LanguageTypeApp playersLanguage() const;
    void refreshLanguage();

    void loadGameFromCache();
    bool loadUserData();
    void saveUserData() const { cache().save(limits_); }
    bool checkIfNeedUpdate(const LimitsState& limits) const { return cache().isNeedUpdate(limits); }
    LimitsCache cache() const;

    TableGameApp& app_;
    ITableDataProvider& network_;
    common::LanguageManager& texts_;
    EffectPlayer& audio_;
    HostLine host_;
    core::Subscription lobbyInfo_;
    common::CallbackQueue deferred_;

    std::optional<Money> balance_;
    std::string gameId_;
    std::string partnerSessionId_;
    std::string participationId_;
    LimitsState limits_;
    common::LanguageTypeApp language_ = common::LanguageTypeApp::None;
    bool configured_ = false;
    bool joined_ = false;
    bool seated_ = false;
    /// The way to the table has ended in an error, and no new attempt is under way.
    bool turnedAway_ = false;
    bool limitsCached_ = false;
    bool limitsOnShow_ = false;
    /// The server has refused a message because the player's round is open, or there is none.
    bool roundStateUnknown_ = false;
};

}  // namespace slidergame_app
