#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace common::ui {

/// Which of a node's measures follow the scale. The flags combine with `|`.
enum StaticScaleType : unsigned {
    kScaleWidth = 1,
    kScaleHeight = 2,
    kScaleX = 4,
    kScaleY = 8,
    kScaleSize = kScaleWidth | kScaleHeight
};

constexpr StaticScaleType operator|(StaticScaleType a, StaticScaleType b) {
    return static_cast<StaticScaleType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Remembers a node's size, position and font size at scale 1, so that any scale can be applied to them
/// afresh.
class StaticScaleComponent : public kivra::Component {
public:
    StaticScaleComponent();

    /// Null when the node is null or has none.
    static StaticScaleComponent* get(const kivra::Node* node);
    /// Records the node's present measures. A font size of 0 leaves the font alone. A node that is bound
    /// already keeps what it has, with an assertion line.
    static StaticScaleComponent* bind(kivra::Node* node, StaticScaleType type, float fontSize);

    void doScale(float scale);
    /// The scaled font size is cut to a whole number.
    void adjustFontSize(float scale);

private:
    kivra::Size baseSize_;
    kivra::Size baseTouchSize_;
    kivra::Vec2 basePosition_;
    StaticScaleType type_ = kScaleSize;
    float baseFontSize_ = 0;
};

}  // namespace common::ui
