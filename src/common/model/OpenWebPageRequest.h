#pragma once

#include <string>

#include "contract/IData.h"

namespace common {

enum class WebPageType { Default = 0, Regulation = 1 };

/// Asks for a web page to be shown.
struct OpenWebPageRequest : core::IData {
    /// Whether the host is to open the page, outside the panel.
    bool external = true;
    std::string url;
    WebPageType pageType = WebPageType::Default;
};

}  // namespace common
