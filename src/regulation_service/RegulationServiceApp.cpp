/*
 * Starts the service: the app owns the network layer and the model, lends the first to the second,
 * and holds the core weakly.
 */
#include "regulation_service/RegulationServiceApp.h"

#include "regulation_service/RegulationModel.h"

namespace regulation_service {

bool RegulationServiceApp::init(core::ICore* core, core::AppConfig&) {
    if (core) core_ = core->weak();
    model_ = std::make_shared<RegulationModel>();
    network_.init(core);
    model_->init(core, &network_);
    return true;
}

core::IApp* createApp() {
    return new (std::nothrow) RegulationServiceApp;
}

}  // namespace regulation_service
