/*
 * Brackets a run of actions on a node with a started and an ended callback. A tag marks the run
 * given to `animate`, so that `isAnimating` can find it and `interrupt` can report its end when it
 * is cut short.
 */
#include "roulette_app/widgets/Animation.h"

namespace roulette_app {
namespace {

constexpr int kAnimationTag = 1;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void animate(kivra::Node& node, std::vector<kivra::Action> steps, const AnimationCallbacks& callbacks) {
    callbacks.started();
    // The new start is reported before the old end, so a caller that counts them does not see zero
    // in between.
    interrupt(node, callbacks);
    steps.push_back(act::call([&node, ended = callbacks.ended] {
        // The end lets the queue go on, and its next step must not find this animation still running.
        node.stopActionsByTag(kAnimationTag);
        ended();
    }));
    node.runAction(act::sequence(std::move(steps)), kAnimationTag);
}

void animateAlongside(kivra::Node& node, std::vector<kivra::Action> steps,
                      const AnimationCallbacks& callbacks) {
    callbacks.started();
    steps.push_back(act::call(callbacks.ended));
    node.runAction(act::sequence(std::move(steps)));
}

bool isAnimating(const kivra::Node& node) {
    return node.isActionRunning(kAnimationTag);
}

void interrupt(kivra::Node& node, const AnimationCallbacks& callbacks) {
    // Asked first, because stopping the actions also removes the tagged one.
    const bool wasAnimating = isAnimating(node);
    node.stopAllActions();
    if (wasAnimating) callbacks.ended();
}

kivra::Action slideTo(kivra::Vec2 position) {
    return act::moveTo(kSlideSeconds, position).eased(kivra::ease::cubicOut);
}

}  // namespace roulette_app
