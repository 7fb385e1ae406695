#pragma once

#include "contract/IApp.h"
#include "regulation_service/NetworkLayer.h"

namespace regulation_service {

class RegulationModel;

/// The system app "RegulationService", which every game asks about each answer of the game server.
class RegulationServiceApp : public core::ServiceApp {
public:
    bool init(core::ICore* core, core::AppConfig& config) override;

    /// Null while the service does not run.
    static core::ICore* getCore() { return core_.lock().get(); }

private:
    static inline std::weak_ptr<core::ICore> core_;

    NetworkLayer network_;
    std::shared_ptr<RegulationModel> model_;
};

core::IApp* createApp();

}  // namespace regulation_service
