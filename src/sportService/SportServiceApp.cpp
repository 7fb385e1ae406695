/*
 * Hands the framework's core to the shared connector in `init`, and reports success whatever the
 * connector returns.
 */
#include "sportService/SportServiceApp.h"

#include "sportService/SportConnector.h"

namespace sport_service {

bool SportServiceApp::init(core::ICore* core, core::AppConfig&) {
    SportConnector::GetInstance()->init(core);
    return true;
}

core::IApp* createApp() {
    return new SportServiceApp;
}

}  // namespace sport_service
