#pragma once

#include <functional>

#include "engine/actions/Ease.h"

namespace kivra {

class Node;

/// A change of a node over time. It is a value that only describes the change, so one action can be run
/// many times and on many nodes at once. Actions.h makes them.
class Action {
public:
    /// One run of an action on a node.
    struct Run {
        Node& node;
        bool stopped = false;
    };
    /// Brings the node to the state that many seconds after the start. The last call gives the duration.
    using Player = std::function<void(double seconds)>;
    using Starter = std::function<Player(const Run&)>;

    Action(double duration, Starter start, std::function<Action()> reverse = {})
        : duration_(duration), start_(std::move(start)), reverse_(std::move(reverse)) {}

    /// In seconds; infinite for an action that never ends.
    float getDuration() const { return static_cast<float>(duration_); }
    double getExactDuration() const { return duration_; }

    /// The same change, in the same time, along a curve.
    Action eased(Ease ease) const;
    /// The change that undoes this one. An action that leads to a fixed state, or only waits or calls, is
    /// its own reverse.
    Action reversed() const { return reverse_ ? reverse_() : *this; }

    /// Takes the node's present state as the start. The player must not outlive the run.
    Player start(const Run& run) const { return start_(run); }

private:
    double duration_;
    Starter start_;
    std::function<Action()> reverse_;
};

}  // namespace kivra
