// The actions that change a node. Those that combine others are in Composition.cpp.
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace kivra::actions {
namespace {

/// `begin` takes the node at the start, and gives what brings it to a progress from 0 to 1.
template <class Begin>
Action progressive(float duration, Begin begin, std::function<Action()> reverse = {}) {
    const double span = std::max(duration, 0.f);
    // `begin` is called when a run starts, not when the action is made, so each run reads the
    // node's state at that moment and keeps its own. Without a span there is nothing to divide by,
    // and the progress is 1 at once.
    const auto start = [span, begin](const Action::Run& run) -> Action::Player {
        return [span, apply = begin(run.node)](double seconds) mutable {
            apply(span > 0 ? static_cast<float>(seconds / span) : 1);
        };
    };
    return {span, start, std::move(reverse)};
}

template <class Change>
Action instant(Change change, std::function<Action()> reverse = {}) {
    return progressive(
        0, [change](Node& node) { return [change, &node](float) { change(node); }; }, std::move(reverse));
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Moves the node by `offsetAt(progress)`, on top of whatever else moves it.
template <class Path>
auto along(Path offsetAt) {
    // Whatever moved the node since the last call shows as the difference from `last`, and shifts
    // the start. Say the path leads from x = 0 to 100: if it put the node at 50 and another action
    // moved that to 60, the start becomes 10, and progress 0.6 gives 70.
    return [offsetAt](Node& node) {
        return
            [offsetAt, &node, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
                start += node.getPosition() - last;
                node.setPosition(start + offsetAt(progress));
                last = node.getPosition();
            };
    };
}

/// Scales the node to `goal(its scale at the start)`.
template <class Goal>
auto scaling(Goal goal) {
    return [goal](Node& node) {
        const Vec2 from{node.getScaleX(), node.getScaleY()};
        return [&node, from, to = goal(from)](float progress) {
            const Vec2 scale = lerp(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    };
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

}  // namespace

Action moveTo(float duration, Vec2 position) {
    // Sets the position outright each time, so it overrides other moves instead of adding to them.
    return progressive(duration, [position](Node& node) {
        return [&node, from = node.getPosition(), position](float progress) {
            node.setPosition(lerp(from, position, progress));
        };
    });
}

Action moveBy(float duration, Vec2 offset) {
    const auto line = [offset](float progress) { return offset * progress; };
    // The reverse is made only when asked for. Making it here would call moveBy without end, as
    // each reverse has a reverse of its own.
    return progressive(duration, along(line), [=] { return moveBy(duration, -offset); });
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    const auto arcs = [=](float progress) {
        // In each jump the phase goes from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway.
        // With 2 jumps, progress 0.25 gives phase 0.5 and the full height; progress 1 gives phase
        // 0, so the node lands exactly on the offset.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
        return offset * progress + Vec2{0, 4 * height * phase * (1 - phase)};
    };
    return progressive(duration, along(arcs), [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float x, float y) {
    return progressive(duration, scaling([x, y](Vec2) { return Vec2{x, y}; }));
}

Action scaleBy(float duration, float factor) {
    const auto multiplied = [factor](Vec2 from) { return from * factor; };
    return progressive(duration, scaling(multiplied), [=] { return scaleBy(duration, 1 / factor); });
}

Action rotateTo(float duration, float degrees) {
    return progressive(duration, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is -20, so the node
        // turns from -10 to 10 and not back through 340 degrees.
        return turning(node, degrees + std::remainder(node.getRotation() - degrees, 360.f), degrees);
    });
}

Action rotateBy(float duration, float degrees) {
    const auto begin = [degrees](Node& node) {
        return turning(node, node.getRotation(), node.getRotation() + degrees);
    };
    return progressive(duration, begin, [=] { return rotateBy(duration, -degrees); });
}

Action fadeTo(float duration, uint8_t opacity) {
    return progressive(duration, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.getOpacity()), to](float progress) {
            // Rounded, as a bare cast would cut 127.5 down to 127.
            node.setOpacity(static_cast<uint8_t>(std::lround(std::lerp(from, to, progress))));
        };
    });
}

// Starts from the present opacity, so a node that is already opaque shows no change.
Action fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action delay(float duration) {
    return tween(duration, [](float) {});
}

Action tween(float duration, std::function<void(float)> apply) {
    return progressive(duration, [apply = std::move(apply)](Node&) { return apply; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    // The runner holds the node during its update, so the removal cannot destroy it in mid-action.
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace kivra::actions
