#include "startup/AppRegistry.h"

#include "sportService/SportServiceApp.h"

namespace startup {

core::AppRegistry appRegistry() {
    return {
        // name, folder, factory
        {"SportService", "System", &sport_service::createApp},
    };
}

}  // namespace startup
