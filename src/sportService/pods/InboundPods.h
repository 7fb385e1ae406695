#pragma once

// The members of a message from the host. Their words ("login", "init", "show"...) are read in any case,
// and a word that is not known makes the whole pod absent.

#include <string>
#include <utility>
#include <vector>

#include "sportService/SportTypes.h"
#include "sportService/pods/SportBasePod.h"

namespace sport_service {

/// The host app and the games that it offers ("RudoruDivor": game type ids, in the host's order).
class AppInfo : public SportBasePod {
public:
    AppInfo() : SportBasePod("AppInfo", rapidjson::kObjectType) {}

    const std::string& getBrand() const { return brand_; }
    void setBrand(std::string value) { brand_ = std::move(value); }
    const std::string& getLanguage() const { return language_; }
    void setLanguage(std::string value) { language_ = std::move(value); }
    const std::string& getIP() const { return ip_; }
    void setIP(std::string value) { ip_ = std::move(value); }
    const std::string& getIPCountryCode() const { return ipCountryCode_; }
    void setIPCountryCode(std::string value) { ipCountryCode_ = std::move(value); }
    const std::string& getGameBaseUrl() const { return gameBaseUrl_; }
    void setGameBaseUrl(std::string value) { gameBaseUrl_ = std::move(value); }
    const std::vector<int>& getRudoruDivor() const { return gameTypeIds_; }
    void setRudoruDivor(std::vector<int> value) { gameTypeIds_ = std::move(value); }

private:
    bool DeserializePod(const rapidjson::Value& value) override;

    std::string brand_;
    std::string language_;
    std::string ip_;
    std::string ipCountryCode_;
    std::string gameBaseUrl_;
    std::vector<int> gameTypeIds_;
};

/// The player. Present only with a "State".
class HostLogin : public SportBasePod {
public:
    HostLogin() : SportBasePod("HostLogin", rapidjson::kObjectType) {}

    LoginStateType getLoginState() const { return loginState_; }
    void setLoginState(LoginStateType value) { loginState_ = value; }
    const std::string& getAccountName() const { return accountName_; }
    void setAccountName(std::string value) { accountName_ = std::move(value); }
    const std::string& getScreenName() const { return screenName_; }
    void setScreenName(std::string value) { screenName_ = std::move(value); }
    const std::string& getCurrencyCode() const { return currencyCode_; }
    void setCurrencyCode(std::string value) { currencyCode_ = std::move(value); }
    const std::string& getCountryCode() const { return countryCode_; }
    void setCountryCode(std::string value) { countryCode_ = std::move(value); }
    const std::string& getSSO() const { return sso_; }
    void setSSO(std::string value) { sso_ = std::move(value); }
    const std::string& getSessionID() const { return sessionId_; }
    void setSessionID(std::string value) { sessionId_ = std::move(value); }
    const std::string& getNameIdentifier() const { return nameIdentifier_; }
    void setNameIdentifier(std::string value) { nameIdentifier_ = std::move(value); }

    bool operator==(const HostLogin&) const = default;

private:
    bool DeserializePod(const rapidjson::Value& value) override;

    LoginStateType loginState_ = LoginStateType::Logout;
    std::string accountName_;
    std::string screenName_;
    std::string currencyCode_;
    std::string countryCode_;
    std::string sso_;
    std::string sessionId_;
    std::string nameIdentifier_;
};

/// A command, the game it is meant for, and the panel's visibility. Present with at least one of the three.
class KivraGameState : public SportBasePod {
public:
    KivraGameState() : SportBasePod("GameState", rapidjson::kObjectType) {}

    SportCommand getGameState() const { return command_; }
    void setGameState(SportCommand value) { command_ = value; }
    int getGameTypeId() const { return gameTypeId_; }
    void setGameTypeId(int value) { gameTypeId_ = value; }
    bool getVisible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    HintPositionType getHintPosition() const { return hintPosition_; }
    void setHintPosition(HintPositionType value) { hintPosition_ = value; }

private:
    bool DeserializePod(const rapidjson::Value& value) override;

    SportCommand command_ = SportCommand::None;
    int gameTypeId_ = kNoGameType;
    bool visible_ = false;
    HintPositionType hintPosition_ = HintPositionType::Default;
};

/// Whether the host is on line.
class NetworkStatus : public SportBasePod {
public:
    NetworkStatus() : SportBasePod("NetworkStatus", rapidjson::kStringType) {}

    bool getConnected() const { return connected_; }
    void setConnected(bool value) { connected_ = value; }

private:
    bool DeserializePod(const rapidjson::Value& value) override;

    bool connected_ = false;
};

/// The host's score board above the panel; its height is in points. Present only with "Show".
class SportScore : public SportBasePod {
public:
    SportScore() : SportBasePod("Score", rapidjson::kObjectType) {}

    bool getShow() const { return show_; }
    void setShow(bool value) { show_ = value; }
    int getHeight() const { return height_; }
    void setHeight(int value) { height_ = value; }

private:
    bool DeserializePod(const rapidjson::Value& value) override;

    bool show_ = false;
    int height_ = 0;
};

}  // namespace sport_service
