// What the lobby bar and the running game tell each other over the bus.

#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "contract/IData.h"
#include "contract/LanguageTypeApp.h"

namespace slider_lobby {

/// Game to lobby: what the bar shows. Amounts are in minor units.
class GameInfoData : public core::IData {
public:
    /// An amount that is not known. The bar shows nothing for it.
    static constexpr std::int64_t kNoAmount = -1;

    std::int64_t getBalance() const { return balance_; }
    void setBalance(std::int64_t balance) { balance_ = balance; }
    std::int64_t getTotalBet() const { return totalBet_; }
    void setTotalBet(std::int64_t totalBet) { totalBet_ = totalBet; }

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    const std::string& getGameId() const { return gameId_; }
    void setGameId(std::string id) { gameId_ = std::move(id); }
    const std::string& getPartnerSessionId() const { return partnerSessionId_; }
    void setPartnerSessionId(std::string id) { partnerSessionId_ = std::move(id); }
    const std::string& getParticipationId() const { return participationId_; }
    void setParticipationId(std::string id) { participationId_ = std::move(id); }

    bool getEnableResponsibleGaming() const { return enableResponsibleGaming_; }
    void setEnableResponsibleGaming(bool enable) { enableResponsibleGaming_ = enable; }
    /// False when the player bets play chips.
    bool getIsRealGameMode() const { return isRealGameMode_; }
    void setIsRealGameMode(bool isReal) { isRealGameMode_ = isReal; }
    common::LanguageTypeApp getLanguage() const { return language_; }
    void setLanguage(common::LanguageTypeApp language) { language_ = language; }
    /// The lobby ignores the info of any game but the current one.
    int getGameTypeId() const { return gameTypeId_; }
    void setGameTypeId(int id) { gameTypeId_ = id; }
    bool getIgnoreCurrencySign() const { return ignoreCurrencySign_; }
    void setIgnoreCurrencySign(bool ignore) { ignoreCurrencySign_ = ignore; }

private:
    std::int64_t balance_ = kNoAmount;
    std::int64_t totalBet_ = kNoAmount;
    std::string userName_;
    std::string gameId_;
    std::string partnerSessionId_;
    std::string participationId_;
    bool enableResponsibleGaming_ = false;
    bool isRealGameMode_ = true;
    common::LanguageTypeApp language_{};
    int gameTypeId_ = 0;
    bool ignoreCurrencySign_ = false;
};

enum class EGameAppState {
    Started = -1,         ///< Just run or resumed.
    RoundInProgress = 0,  ///< The lobby must not switch games.
    Idle = 1,
};

/// Game to lobby: whether the player may leave.
class GameAppParams : public core::IData {
public:
    explicit GameAppParams(EGameAppState state) : state_(state) {}

    EGameAppState getGameAppState() const { return state_; }
    void setGameAppState(EGameAppState state) { state_ = state; }

private:
    EGameAppState state_;
};

/// The user default in which the lobby keeps the mute button for the next start. The games read it.
inline constexpr char kSoundMuted[] = "SoundMuted";

/// Lobby to game: what the player asked for on the bar. The sound state is also sent at every scene change.
struct LobbyInfoData : core::IData {
    enum class Code { SoundOff = 0, SoundOn = 1, OpenHelp = 2, HintTapped = 3, OpenResponsibleGaming = 4 };

    explicit LobbyInfoData(Code asked) : code(asked) {}

    Code code;
};

/// Lobby to games and dialogs: where the bar stands.
class ViewParams : public core::IData {
public:
    /// The height of the host's score board in points; 0 while it is hidden.
    int getScoreHeight() const { return scoreHeight_; }
    void setScoreHeight(int height) { scoreHeight_ = height; }
    float getRightIndent() const { return rightIndent_; }
    void setRightIndent(float indent) { rightIndent_ = indent; }
    /// The vertical position of the bar's layout, in design points.
    int getBarPosition() const { return barPosition_; }
    void setBarPosition(int position) { barPosition_ = position; }

private:
    int scoreHeight_ = 0;
    float rightIndent_ = 0;
    int barPosition_ = 0;
};

/// Lobby to game: tell the player why the game cannot be left yet.
struct OpenPopupRequest : core::IData {
    bool uncompletedSession = false;
    bool uncompletedBet = false;
};

}  // namespace slider_lobby
