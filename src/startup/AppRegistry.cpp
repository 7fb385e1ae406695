#include "startup/AppRegistry.h"

namespace startup {

core::AppRegistry appRegistry() {
    return {
        // name, folder, factory
    };
}

}  // namespace startup
