#pragma once

#include <string>

#include "core/config/CoreConfiguration.h"

namespace core {

/// Reads the JSON text of a start-up configuration. A missing or mistyped member takes its default.
class CoreConfigReader {
public:
    /// False, with nothing added, when the text is not JSON.
    static bool read(const std::string& text, CoreConfiguration& configuration);
    static bool readFromFile(const std::string& path, CoreConfiguration& configuration);

    static SupportOrientationType supportOrientationFromString(const std::string& text);
};

}  // namespace core
