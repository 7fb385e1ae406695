#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/Json.h"

namespace table_server {

/// Files the endpoint bindings and each game's settings under the keys that the games ask for.
/// Every brand and device type gets the same values.
class ConfigurationService {
public:
    /// Lists an endpoint. `operation` is its URL after the host and may hold %PLACEHOLDERS%.
    void addBinding(const std::string& name, const std::string& host, const std::string& operation);

    /// Sets a member of a game's app configuration, which starts out with the skin and the provider.
    void setAppSetting(int gameTypeId, const std::string& name, Json value);

    void setGameLogic(int gameTypeId, Json logic);

    /// Answers [{"ID": key}, ...] with [{"Id": key, "C": value}, ...], leaving out unknown keys.
    Json answer(const JsonView& request) const;

private:
    using Settings = std::map<std::string, Json>;

    Settings& settingsOf(int gameTypeId);
    std::optional<Json> find(const std::string& key) const;

    std::vector<Json> bindings_;
    std::map<std::string, Settings> appSettingsByKeyEnd_;
    std::map<std::string, Json> gameLogicByKey_;
};

}  // namespace table_server
