/*
 * Answers the questions of IGameDataSource from three places: the application's data, the player's
 * session and the game's own fields. The first two are held by reference and shared between games,
 * while the setters change only the game's own fields. Init() has to run before the provider,
 * skin, lobby type and launch mode mean anything, and the player's id and token come from whatever
 * login data was set last.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/model/CommonModel.h"
#include "network/thin_client/IGameDataSource.h"
#include "network/thin_client/protocol/Login.h"

namespace thin_client {

/// One game's settings and login, over the session data that all games share, which it reads live.
class GameAppConfig : public IGameDataSource {
public:
    /// The provider of players who are not logged in.
    static constexpr int kAnonymousProviderId = 2001;

    virtual ~GameAppConfig() = default;

    /// Starts with real money, and the provider and the skin of the application. False without a core.
    bool Init(core::ICore* core);

    // Follows from the provider id alone: setProviderId(2001) makes the game anonymous and any
    // other id ends that, whatever the login data or the game mode.
    bool getAnounimousMode() const override { return providerId_ == kAnonymousProviderId; }
    const std::string& getSkinCode() const override { return skinCode_; }
    int getGameTypeId() const override { return gameTypeId_; }
    int getProviderId() const override { return providerId_; }
    bool getKeepOpenSession() const override { return keepOpenSession_; }
    GameMode getGameMode() const override { return gameMode_; }
    int getPlayerId() const override { return loginData_.getPlayerId(); }
    // Comes from the game's login, unlike getAuthToken(), which gives the token of the shared
    // session.
    const std::string& getPlayerToken() const override { return loginData_.getPlayerToken(); }
    const std::string& getGameBaseUrl() const override { return app_.gameBaseUrl; }
    const std::string& getAuthToken() const override { return session_.ssoToken; }
    const std::string& getIP() const override { return app_.ip; }
    const std::string& getNameIdentifier() const override { return session_.nameIdentifier; }
    const std::string& getScreenName() const override { return session_.screenName; }
    const std::string& getCurrencyCode() const override { return session_.currencyCode; }
    /// That of the player's language if the game server accepts it, or else of the default language.
    std::string getCulture() const override;
    const std::string& getCountryCode() const override { return session_.countryCode; }
    const std::string& getLobbyType() const override { return lobbyType_; }
    const std::string& getLaunchMode() const override { return launchMode_; }
    std::int64_t getPlayChips() const override { return playChips_; }

    // This and the getters without override are not part of IGameDataSource, so code that holds
    // only that interface cannot reach them.
    const std::string& getBrand() const { return app_.brand; }
    bool isRealMoney() const { return gameMode_ == GameMode::RealMoney; }
    bool isGameServerCulture(const std::string& culture) const;

    void setSkinCode(std::string code) { skinCode_ = std::move(code); }
    void setProviderId(int id) { providerId_ = id; }
    void setGameTypeId(int id) { gameTypeId_ = id; }
    void setGameMode(GameMode mode) { gameMode_ = mode; }
    void setKeepOpenSession(bool keep) { keepOpenSession_ = keep; }
    void setPlayChips(std::int64_t amount) { playChips_ = amount; }
    void setLobbyType(std::string type) { lobbyType_ = std::move(type); }
    void setLaunchMode(std::string mode) { launchMode_ = std::move(mode); }
    const LoginData& getLoginData() const { return loginData_; }
    // Replaces the login as a whole, so the player id and the token always come from the same one.
    void setLoginData(LoginData data) { loginData_ = std::move(data); }
    const std::string& getWebGameUrl() const { return webGameUrl_; }
    void setWebGameUrl(std::string url) { webGameUrl_ = std::move(url); }

private:
    // Bound once, when the object is built, and must outlive it. The reference members also mean
    // that one configuration cannot be assigned to another.
    const common::AppInfo& app_ = common::CommonModel::read<common::AppInfo>();
    const common::SessionInfo& session_ = common::CommonModel::read<common::SessionInfo>();
    std::string skinCode_;
    std::string lobbyType_;
    std::string launchMode_;
    LoginData loginData_;
    GameMode gameMode_ = GameMode::RealMoney;
    int providerId_ = 0;
    int gameTypeId_ = 0;
    bool keepOpenSession_ = false;
    // Init() leaves this alone, so an amount set earlier survives it.
    std::int64_t playChips_ = 100'000;
    std::string webGameUrl_;
};

}  // namespace thin_client
