// The plain values by which the framework and its apps describe an app.

#pragma once

#include <string>

namespace core {

/// An app starts as Downloading and leaves it only by publishing AppStateChanged.
enum class AppState { None = 0, Downloading = 1, Loading = 2, Running = 3, Paused = 4, Stopped = 5 };

enum class AppType { Service = 1, Other = 2, Game = 3 };

/// The framework gives no reason yet.
enum class AppHideReason {};

enum class Orientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// The orientations that an app or a scene can be shown in.
enum class SupportOrientationType { All = 1, Portrait = 2, Landscape = 3 };

/// One app instance. Ids count from 1 in creation order and are never reused; 0 is no app.
struct AppDescriptor {
    int id = 0;
    std::string name;
};

/// Whether an app in this state can show something.
constexpr bool isReady(AppState state) {
    return state >= AppState::Loading && state <= AppState::Paused;
}

/// The enumerator's name; empty for any other value.
std::string AppStateToString(AppState state);
std::string OrientationToString(Orientation orientation);

bool isSupportOrientation(SupportOrientationType supported, Orientation orientation);

/// Portrait for landscape and landscape for portrait.
Orientation oppositeOrientation(Orientation orientation);

}  // namespace core
