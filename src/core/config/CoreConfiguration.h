// What a start-up configuration says: the apps, the scenes, and how each scene is divided among apps.

#pragma once

#include <string>

#include "contract/AppTypes.h"
#include "contract/StringMap.h"
#include "core/config/CacheMap.h"
#include "engine/base/Geometry.h"

namespace core {

enum class LaunchType { Always = 1, OnDemand = 2 };

/// An overlay is shown over every scene; any other app where a layout names it.
enum class ViewType { None = 0, Overlay = 1, Normal = 2 };

struct AppCfg {
    std::string name;
    std::string launchName;  ///< The name under which the app's factory is registered.
    std::string defaultScene;
    common::StringMap properties;
    AppType type = AppType::Other;
    LaunchType launchType = LaunchType::OnDemand;
    ViewType viewType = ViewType::Normal;
    SupportOrientationType supportedOrientation = SupportOrientationType::All;
};

/// A rectangle, in fractions of its parent, that may show one app.
struct LayoutConfig {
    std::string name;
    std::string app;
    common::StringMap properties;
    bool autolaunch = false;
    kivra::Vec2 position{0, 0};
    kivra::Vec2 size{1, 1};
    CacheMap<LayoutConfig> children;
};

using LayoutSet = CacheMap<LayoutConfig>;

struct SceneConfig {
    /// The orientation's own layouts, or else those for any; none when it is not supported.
    const LayoutSet& layoutsFor(Orientation orientation) const;

    std::string name;
    std::string mainLayout;
    std::string transitionName;
    double transitionDuration = 0;
    LayoutSet layouts;
    LayoutSet portraitLayouts;
    LayoutSet landscapeLayouts;
    SupportOrientationType supportedOrientation = SupportOrientationType::All;
};

struct CoreConfiguration {
    std::string mainScene;
    CacheMap<SceneConfig> scenes;
    CacheMap<AppCfg> apps;
};

}  // namespace core
