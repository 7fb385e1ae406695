/*
 * Names app states and orientations and answers how orientations fit or pair up, with stateless
 * switches that each end in a fallback for values outside the enum.
 */
#include "contract/AppTypes.h"

namespace core {

std::string AppStateToString(AppState state) {
    switch (state) {
        case AppState::None: return "None";
        case AppState::Downloading: return "Downloading";
        case AppState::Loading: return "Loading";
        case AppState::Running: return "Running";
        case AppState::Paused: return "Paused";
        case AppState::Stopped: return "Stopped";
    }
    // Reached only by a number cast to the enum that matches no enumerator. The switch has no
    // default, so a compiler can warn when a new state is left out.
    return {};
}

std::string OrientationToString(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return "Portrait";
        case Orientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case Orientation::LandscapeLeft: return "LandscapeLeft";
        case Orientation::LandscapeRight: return "LandscapeRight";
    }
    return {};
}

bool isSupportOrientation(SupportOrientationType supported, Orientation orientation) {
    switch (supported) {
        case SupportOrientationType::All: return true;
        case SupportOrientationType::Portrait:
            return orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
        case SupportOrientationType::Landscape:
            return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
    }
    // An unknown support value accepts nothing, whereas All accepts even an unknown orientation.
    return false;
}

// The pairs are mutual, so two calls give back the start: PortraitUpsideDown becomes
// LandscapeRight, and LandscapeRight becomes PortraitUpsideDown.
Orientation oppositeOrientation(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return Orientation::LandscapeLeft;
        case Orientation::PortraitUpsideDown: return Orientation::LandscapeRight;
        case Orientation::LandscapeLeft: return Orientation::Portrait;
        case Orientation::LandscapeRight: return Orientation::PortraitUpsideDown;
    }
    return orientation;
}

}  // namespace core
