/*
 * Sizes a new layer to the visible area, read once at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace kivra {

Layer::Layer() {
    placeByCorner();
    setAnchorPoint(kAnchorMiddle);
    Node::setContentSize(director().getVisibleSize());
}

}  // namespace kivra
