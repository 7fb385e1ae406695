#include "core/config/CoreConfiguration.h"

namespace core {

const LayoutSet& SceneConfig::layoutsFor(Orientation orientation) const {
    static const LayoutSet kNone;
    if (!isSupportOrientation(supportedOrientation, orientation)) return kNone;

    const bool portrait = isSupportOrientation(SupportOrientationType::Portrait, orientation);
    const bool landscape = isSupportOrientation(SupportOrientationType::Landscape, orientation);
    if (portrait && !portraitLayouts.empty()) return portraitLayouts;
    if (landscape && !landscapeLayouts.empty()) return landscapeLayouts;
    return layouts;
}

}  // namespace core
