/*
 * Shows pictures of two scenes while one gives way to the other. Entering blocks touches and
 * starts an action that moves progress_ on and then calls finish. Each draw renders the scenes
 * afresh into textures, made once and reused, and a TransitionPainter composes them.
 */
#include "engine/animation/Transition.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/animation/TransitionPainter.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"

namespace kivra {
namespace {

constexpr int kBeforeAllListeners = std::numeric_limits<int>::min();

/// Brings the picture of a scene up to date.
Texture* photograph(Scene* scene, Ptr<Texture>& picture, Size size, float density) {
    if (scene && !picture) picture = Texture::renderTarget(size, density);
    if (picture) renderInto(*picture, *scene, kBlack);
    return picture;
}

}  // namespace

Transition::Transition(TransitionStyle style, float duration, Scene* incoming)
    : style_(style), duration_(duration), incoming_(incoming) {}

void Transition::onEnter() {
    Scene::onEnter();
    events().cancelTouch();
    touchGuard_ = events().onTouch(kBeforeAllListeners, {[](const Touch&) { return TouchClaim::Swallow; }});
    runAction(actions::sequence(
        {actions::tween(duration_, [this](float progress) { restyle(progress_, progress); }),
         actions::call([this] { finish(); })}));
}

void Transition::onExit() {
    touchGuard_.reset();
    stopAllActions();
    Scene::onExit();
}

void Transition::finish() {
    // If another scene was requested meanwhile, the destination is no longer incoming_, and that
    // request must not be overwritten.
    if (director().getDestinationScene() == incoming_) director().runScene(incoming_);
}

void Transition::draw(Canvas& canvas) {
    const Size size = getContentSize();
    const TransitionPainter painter{
        canvas, size, photograph(outgoing_, outgoingPicture_, size, canvas.pixelsPerPoint),
        photograph(incoming_, incomingPicture_, size, canvas.pixelsPerPoint), progress_};
    painter.paint(style_);
}

}  // namespace kivra
