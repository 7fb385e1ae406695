#pragma once

#include <cstdint>
#include <string>

namespace thin_client {

enum class GameMode { RealMoney = 1, PlayChips = 2 };

/// The player and the game, as every request needs to know them.
class IGameDataSource {
public:
    virtual bool getAnounimousMode() const = 0;
    virtual const std::string& getSkinCode() const = 0;
    virtual int getGameTypeId() const = 0;
    virtual int getProviderId() const = 0;
    virtual bool getKeepOpenSession() const = 0;
    virtual GameMode getGameMode() const = 0;
    virtual int getPlayerId() const = 0;
    virtual const std::string& getPlayerToken() const = 0;
    virtual const std::string& getGameBaseUrl() const = 0;
    /// The host's single-sign-on token.
    virtual const std::string& getAuthToken() const = 0;
    virtual const std::string& getIP() const = 0;
    virtual const std::string& getNameIdentifier() const = 0;
    virtual const std::string& getScreenName() const = 0;
    virtual const std::string& getCurrencyCode() const = 0;
    /// A locale id, such as "de_DE".
    virtual std::string getCulture() const = 0;
    virtual const std::string& getCountryCode() const = 0;
    virtual const std::string& getLobbyType() const = 0;
    virtual const std::string& getLaunchMode() const = 0;
    /// What a player without real money sits down with, in minor units.
    virtual std::int64_t getPlayChips() const = 0;

protected:
    ~IGameDataSource() = default;
};

}  // namespace thin_client
