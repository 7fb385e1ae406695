#pragma once

#include <string>

#include "contract/AppTypes.h"
#include "contract/StringMap.h"
#include "engine/base/Geometry.h"

namespace core {

/// Where an app's view is shown, in whole points. The framework puts the view's position at the middle
/// of this rectangle.
struct AppViewConfig {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string sceneName;
    Orientation orientation = Orientation::Portrait;
};

inline kivra::Size sizeOf(const AppViewConfig& view) {
    return {static_cast<float>(view.width), static_cast<float>(view.height)};
}

/// Compares the rectangle and the orientation; the scene name takes no part.
inline bool isEqual(const AppViewConfig& a, const AppViewConfig& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.orientation == b.orientation;
}

/// What an app is given when it is created. Each path is one of the three file roots joined with the
/// type under which the app is registered.
struct AppConfig {
    AppViewConfig viewConfig;
    std::string brandedPath;
    std::string commonPath;
    std::string writablePath;
    common::StringMap properties;
};

}  // namespace core
