/*
 * Lays a node out, records it as a draw list in the target's size and density, and has the view's
 * renderer draw that list.
 */
#include "engine/render/RenderTexture.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace kivra {

Ptr<Texture> renderToTexture(Node& node, Size size, float density) {
    Ptr<Texture> texture = Texture::renderTarget(size, density);
    if (texture) renderInto(*texture, node);
    return texture;
}

void renderInto(Texture& target, Node& node, Color background) {
    if (!target.getHandle()) return;
    node.updateLayout();
    DrawList list;
    node.visit(list.begin(target.getSize(), target.getDensity()));
    list.end();
    director().getView()->getRenderer().drawInto(target, list, background);
    // Has to follow the drawing, which changes the pixels.
    target.refreshHalfSize();
}

}  // namespace kivra
