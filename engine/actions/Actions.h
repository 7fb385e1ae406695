// The actions, and the ways to combine them. Durations are in seconds.
//
//     using namespace kivra::actions;
//     panel->runAction(sequence({delay(1), moveBy(0.2f, {0, -80}).eased(ease::cubicOut), call(onShown)}));
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace kivra::actions {

Action moveTo(float duration, Vec2 position);
/// Adds to whatever else moves the node meanwhile, as does a jump.
Action moveBy(float duration, Vec2 offset);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float x, float y);
Action scaleBy(float duration, float factor);

/// Takes the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);

Action fadeTo(float duration, uint8_t opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);

Action delay(float duration);
/// Calls `apply` every frame with the share of the duration that has passed, last with 1.
Action tween(float duration, std::function<void(float progress)> apply);

/// These take no time.
Action call(std::function<void()> callback);
Action hide();
Action removeSelf();

/// One after another. Time left over from a step goes into the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

}  // namespace kivra::actions
