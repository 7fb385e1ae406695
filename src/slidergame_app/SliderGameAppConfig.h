#pragma once

#include <string>

#include "network/thin_client/GameAppConfig.h"

namespace slidergame_app {

/// A slider game's settings, and the keys under which the configuration service files them.
class SliderGameAppConfig : public thin_client::GameAppConfig {
public:
    bool getEnableResponsibleGaming() const { return enableResponsibleGaming_; }
    void setEnableResponsibleGaming(bool enable) { enableResponsibleGaming_ = enable; }
    /// After this many rounds with play chips the player is asked to play for real.
    int getFunModeCondition() const { return funModeCondition_; }
    void setFunModeCondition(int rounds) { funModeCondition_ = rounds; }

    std::string getDeviceTypeId() const { return "AN"; }
    std::string getBindingConfigKey() const;
    std::string getAppConfigKey() const;
    std::string getGameLogicKey() const;

private:
    bool enableResponsibleGaming_ = false;
    int funModeCondition_ = 20;
};

}  // namespace slidergame_app
