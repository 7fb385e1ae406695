#pragma once

#include "engine/render/Texture.h"

namespace kivra {

class Node;

/// Draws a node and its descendants, upright, into a new transparent texture of `size` points at `density`
/// pixels a point. The node is placed as if the texture were its parent. Null without a view.
Ptr<Texture> renderToTexture(Node& node, Size size, float density = 2);

/// The same into a render target, over `background` in place of what it held.
void renderInto(Texture& target, Node& node, Color background = kTransparent);

}  // namespace kivra
