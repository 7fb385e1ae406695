// Animations that the presenter's queue waits for. Every start that is reported is followed by exactly one
// end, even when the animation is replaced by another.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace roulette_app {

namespace act = kivra::actions;

struct AnimationCallbacks {
    std::function<void()> started;
    std::function<void()> ended;
};

/// Runs the steps on the node, one after another, in place of whatever it was running.
void animate(kivra::Node& node, std::vector<kivra::Action> steps, const AnimationCallbacks& callbacks);

/// Runs the steps beside whatever the node is running.
void animateAlongside(kivra::Node& node, std::vector<kivra::Action> steps,
                      const AnimationCallbacks& callbacks);

/// Whether steps given to `animate` are still running.
bool isAnimating(const kivra::Node& node);

/// Stops the node's actions, and reports the end of an animation that this cuts short.
void interrupt(kivra::Node& node, const AnimationCallbacks& callbacks);

/// The move of a panel that slides in or out.
kivra::Action slideTo(kivra::Vec2 position);

}  // namespace roulette_app
