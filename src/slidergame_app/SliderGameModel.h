#pragma once

#include <functional>
#include <optional>

#include "common/model/SessionDataHelper.h"
#include "common/queues/AsyncQueue.h"
#include "common/queues/Lifetime.h"
#include "contract/LobbyMessages.h"
#include "engine/events/Connection.h"
#include "network/thin_client/GameModel.h"
#include "slidergame_app/Popups.h"
#include "sportService/client/ISportDataClient.h"

namespace ui_factory_app {
struct CloseDialogResponse;
}

namespace slidergame_app {

class ISliderGameClient;
class SliderGameApp;
class SliderGameAppConfig;

/// The engine event by which a table says that the player must place the main bet first.
inline constexpr char kUncompletedBetEvent[] = "perfect_blackjack_on_uncompleted_bet_event";

/// Stands between the game server, the host and the concrete game. It applies the configuration, turns
/// errors into popups and their buttons into calls on the game, and passes the host's messages on.
class SliderGameModel : public thin_client::GameModel, public sport_service::ISportDataClient {
public:
    using Step = std::function<void()>;

    explicit SliderGameModel(SliderGameApp& app);

    // Those that return a bool say whether there is a concrete game.
    virtual bool run();
    virtual bool resume();
    virtual void pause();
    virtual bool restart();
    /// The table is empty: the open popup goes, and so does a bet that is held for a regulation.
    void clear();
    /// Counts rounds with play chips, and every so often asks the player to play for real.
    void onEndRound();

    void onConfig(const thin_client::ConfigurationResponse& answer) override;
    /// While another dialog is open, the popup waits for it to close.
    void handleError(const common::ErrorState& error) override;
    void handleConnectionError(const common::ErrorState& error) override;
    bool handleRestoredSession() override;
    bool onRegulationError(const common::ErrorState& error) override;

    void setSportProvider(sport_service::ISportProvider* provider) override;
    void onAppInfo(const sport_service::AppInfo& info) override;
    void onLoginInfo(const sport_service::HostLogin& login) override;
    void onScoreBoardInfo(const sport_service::SportScore& score) override;
    void onHintInfo(sport_service::HintPositionType position) override;
    void onGameVisible(bool visible) override;
    void onCommandInit(int gameTypeId) override;
    void onCommandLogout(int gameTypeId) override;
    void onCommandReset(int gameTypeId) override;

    /// Has the player choose between real money and play chips at each init.
    void setAskGameMode(bool ask) { askGameMode_ = ask; }
    void enableUI(bool enable);
    bool isUIEnabled() const;
    void updateGameAppState(slider_lobby::EGameAppState state);
    SliderGameAppConfig& getSliderGameConfig() const;

    /// The game's UI is disabled until one of the popup's buttons is pressed. False when it did not open.
    bool openPopupDialog(std::function<void(EPopupAction)> onAction, const Popup& popup);
    /// The round goes on beneath this one, so the game's UI is left as it is.
    bool openUncompletedSessionDialog();
    bool openUncompletedBetDialog() { return openPopup(popups::uncompletedBet()); }
    /// The step runs if the player agrees.
    bool askUserToPlayForReal(Step step) { return openPopup(popups::playForReal(), std::move(step)); }
    bool askUserGameMode(Step step) { return openPopup(popups::gameMode(), std::move(step)); }

private:
    ISliderGameClient* client() const;
    ISportDataClient* dataClient() const;
    common::ICustomDialogController* dialogController() const;

    void listen();
    void onDialogClosed(const ui_factory_app::CloseDialogResponse& closed);
    void handleOpenPopupRequest(const slider_lobby::OpenPopupRequest& request);
    /// Whether the step may run now; otherwise it runs when the player has chosen a mode.
    bool ready(const Step& step);
    void initGame(int gameTypeId);
    /// The player's currency and culture, for every amount from now on.
    void applyMoneyFormat();
    void applyBindings(const rapidjson::Value& list);

    /// Each button has its usual effect. Unless the player declined, `then` follows.
    bool openPopup(const Popup& popup, Step then = {});
    void popupActionCallback(EPopupAction action);
    void switchGameMode(thin_client::GameMode mode);

    SliderGameApp& app_;
    common::SessionDataHelper sessionData_;
    bool askGameMode_ = false;
    common::AsyncQueue deferredSteps_;
    int funRounds_ = 0;
    /// A popup of this model has disabled the game's UI.
    bool isCovered_ = false;
    bool showsRoundNotice_ = false;
    std::optional<common::ErrorState> waitingError_;
    core::Subscriptions subscriptions_;
    kivra::Connection uncompletedBets_;
    /// Its witnesses let the popups' buttons act. Renewed at each pause.
    common::Lifetime lifetime_;
};

}  // namespace slidergame_app
