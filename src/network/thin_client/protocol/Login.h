// Trading the host's sign-on token for the game server's own player id and token.

#pragma once

#include <string>

#include "common/protocol/JsonRequest.h"
#include "common/protocol/JsonResponse.h"

namespace thin_client {

// Collects what a login sends. The setters only store, and `serialize` checks nothing, so a field
// that was never set goes out as an empty string or as 0.
class LoginRequest : public common::JsonRequest {
public:
    // No text is read: whatever comes in is reported as a success, and the fields stay as they
    // are.
    bool deserialize(const std::string&) override { return true; }
    /// Writes all but the keep-open-session flag.
    bool serialize(std::string& text) const override;

    const std::string& getAuthToken() const { return authToken_; }
    // Taken by value and moved in, so a temporary is not copied. The other string setters work
    // alike.
    void setAuthToken(std::string value) { authToken_ = std::move(value); }
    int getProviderId() const { return providerId_; }
    void setProviderId(int value) { providerId_ = value; }
    bool getKeepOpenSession() const { return keepOpenSession_; }
    void setKeepOpenSession(bool value) { keepOpenSession_ = value; }
    const std::string& getSkinCode() const { return skinCode_; }
    void setSkinCode(std::string value) { skinCode_ = std::move(value); }
    const std::string& getCountryCode() const { return countryCode_; }
    void setCountryCode(std::string value) { countryCode_ = std::move(value); }
    const std::string& getProviderData() const { return providerData_; }
    void setProviderData(std::string value) { providerData_ = std::move(value); }

private:
    std::string authToken_;
    int providerId_ = 0;
    bool keepOpenSession_ = false;
    std::string skinCode_;
    std::string countryCode_;
    std::string providerData_;
};

/// Who the player is to the game server.
class LoginData {
public:
    int getPlayerId() const { return playerId_; }
    void setPlayerId(int value) { playerId_ = value; }
    const std::string& getPlayerToken() const { return playerToken_; }
    void setPlayerToken(std::string value) { playerToken_ = std::move(value); }
    const std::string& getProviderData() const { return providerData_; }
    void setProviderData(std::string value) { providerData_ = std::move(value); }

private:
    // Stays 0 until an answer brings an id or the setter is called, so it is also 0 after a
    // successful answer without one.
    int playerId_ = 0;
    std::string playerToken_;
    std::string providerData_;
};

// Adds the player's data to what the base class reads from the answer.
class LoginResponse : public common::AuthenticationResponse {
public:
    bool deserializeResponse(const rapidjson::Value& root) override;

    // The reference points into the response: it must not outlive it, and a later answer changes
    // what it shows.
    const LoginData& getLoginData() const { return loginData_; }
    void setLoginData(LoginData data) { loginData_ = std::move(data); }

private:
    LoginData loginData_;
};

}  // namespace thin_client
