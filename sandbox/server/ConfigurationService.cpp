/*
 * Keeps bindings, app settings and game logic, and looks them up by the keys in a request. Game
 * logic is found by its whole key, while bindings and settings are found by how the key ends, so
 * that what stands in the middle makes no difference.
 */
#include "sandbox/server/ConfigurationService.h"

namespace table_server {

void ConfigurationService::addBinding(const std::string& name, const std::string& host,
                                      const std::string& operation) {
    bindings_.push_back(Json::object(
        {{"requestId", name}, {"host", host}, {"operationType", operation}, {"method", "POST"}}));
}

void ConfigurationService::setAppSetting(int gameTypeId, const std::string& name, Json value) {
    settingsOf(gameTypeId)[name] = std::move(value);
}

void ConfigurationService::setGameLogic(int gameTypeId, Json logic) {
    // Called only for its effect: it files the default settings, so that a game for which nothing
    // was set is still found.
    settingsOf(gameTypeId);
    gameLogicByKey_["CASINO/FC/RGL/GTID/" + std::to_string(gameTypeId) + "/GL"] = std::move(logic);
}

Json ConfigurationService::answer(const JsonView& request) const {
    std::vector<Json> entries;
    for (const JsonView& asked : request.elements()) {
        const std::string key = asked["ID"].string().value_or("");
        if (const auto value = find(key)) entries.push_back(Json::object({{"Id", key}, {"C", *value}}));
    }
    return Json::array(entries);
}

ConfigurationService::Settings& ConfigurationService::settingsOf(int gameTypeId) {
    static const Settings defaults = {{"SkinCode", "SANDBOX"},
                                      {"ProviderId", 1},
                                      {"EnableResponsibleGaming", true},
                                      {"FunModeCondition", 20}};
    // Inserts the defaults only the first time, so later calls keep the values already set. The
    // leading slash makes the id match whole: "/12/CONFIG" is not the end of a key for game 112.
    return appSettingsByKeyEnd_.try_emplace("/" + std::to_string(gameTypeId) + "/CONFIG", defaults)
        .first->second;
}

std::optional<Json> ConfigurationService::find(const std::string& key) const {
    if (const auto logic = gameLogicByKey_.find(key); logic != gameLogicByKey_.end()) return logic->second;
    if (!key.starts_with("CASINO/SPORT/")) return std::nullopt;
    if (key.ends_with("/BINDINGS")) return Json::array(bindings_);
    for (const auto& [keyEnd, settings] : appSettingsByKeyEnd_) {
        if (key.ends_with(keyEnd)) return Json::object({settings.begin(), settings.end()});
    }
    return std::nullopt;
}

}  // namespace table_server
