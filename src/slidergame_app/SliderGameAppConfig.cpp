/*
 * Formats each key afresh from the current settings, so a key must be requested and looked up
 * under the same brand and game type.
 */
#include "slidergame_app/SliderGameAppConfig.h"

#include <fmt/core.h>

namespace slidergame_app {

std::string SliderGameAppConfig::getBindingConfigKey() const {
    return fmt::format("CASINO/SPORT/{}/BINDINGS", getBrand());
}

std::string SliderGameAppConfig::getAppConfigKey() const {
    return fmt::format("CASINO/SPORT/{}/{}/{}/CONFIG", getBrand(), getDeviceTypeId(), getGameTypeId());
}

std::string SliderGameAppConfig::getGameLogicKey() const {
    return fmt::format("CASINO/FC/RGL/GTID/{}/GL", getGameTypeId());
}

}  // namespace slidergame_app
