#pragma once

#include "core/apps/AppRegInfo.h"

namespace startup {

/// Every app that the library offers besides the framework's own. "RudoruDivor/AppConfig.json" says which
/// of them run, and where they are shown.
core::AppRegistry appRegistry();

}  // namespace startup
