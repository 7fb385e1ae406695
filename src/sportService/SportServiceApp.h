#pragma once

#include "contract/IApp.h"

namespace sport_service {

/// The system app "SportService". It exists to give the host's connector a place on the data bus.
class SportServiceApp : public core::ServiceApp {
public:
    bool init(core::ICore* core, core::AppConfig& config) override;
    /// There is nothing to start.
    bool start() override { return false; }
};

core::IApp* createApp();

}  // namespace sport_service
