/*
 * Builds the provider texts for login and join from a known player's fields, or falls back to the
 * anonymous texts.
 */
#include "network/thin_client/ProviderData.h"

#include <fmt/format.h>

namespace thin_client {
namespace {

std::string joined(std::initializer_list<std::string> fields) {
    return fmt::to_string(fmt::join(fields, "&&&"));
}

}  // namespace

std::string ZAVOProviderData::getLoginProviderData() const {
    const IGameDataSource* player = knownPlayer();
    if (!player) return getAnonymLoginProviderData();
    return joined({player->getNameIdentifier(), player->getCurrencyCode(),
                   player->getIP().empty() ? "0.0.0.0" : player->getIP(), player->getScreenName(),
                   player->getCulture(), std::to_string(player->getGameTypeId())});
}

std::string ZAVOProviderData::getJoinProviderData() const {
    const IGameDataSource* player = knownPlayer();
    if (!player) return getAnonymJoinProviderData();
    // Fields carry no names, so their order is the format and an empty one keeps its place: "DE",
    // "" and "demo" give "DE&&&&&&demo".
    return joined({player->getCountryCode(), player->getLobbyType(), player->getLaunchMode()});
}

}  // namespace thin_client
