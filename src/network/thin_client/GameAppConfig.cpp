/*
 * Fills in a game's starting settings and picks the culture to send to the game server.
 */
#include "network/thin_client/GameAppConfig.h"

#include <algorithm>

#include "common/language/Language.h"

namespace thin_client {
namespace {

std::string cultureOf(const std::string& languageCode) {
    return common::Language::getLocaleId(common::Language::getLanguageTypeByName(languageCode));
}

}  // namespace

bool GameAppConfig::Init(core::ICore* core) {
    if (!core) return false;
    lobbyType_ = "miniGames";
    launchMode_ = "EL";
    gameMode_ = GameMode::RealMoney;
    // The provider and the skin are copied, so a game can change its own without touching the
    // shared data. Another Init() overwrites such changes.
    providerId_ = app_.providerId;
    skinCode_ = app_.skinCode;
    return true;
}

std::string GameAppConfig::getCulture() const {
    const std::string culture = cultureOf(app_.language);
    return isGameServerCulture(culture) ? culture : cultureOf(app_.defaultLanguage);
}

bool GameAppConfig::isGameServerCulture(const std::string& culture) const {
    const auto& accepted = app_.gameServerCultures;
    // An empty list sets no limit: every culture is accepted.
    return accepted.empty() || std::ranges::find(accepted, culture) != accepted.end();
}

}  // namespace thin_client
