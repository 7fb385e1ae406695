// Nodes that are as large as the screen.
#pragma once

#include "engine/scene/Node.h"

namespace kivra {

/// Placed by its lower-left corner; its anchor, the middle, is only the pivot for scale and rotation.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace kivra
