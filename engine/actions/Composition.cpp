// The actions that are made of other actions.
#include <algorithm>
#include <limits>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Time.h"

namespace kivra {
namespace {

using Steps = std::shared_ptr<const std::vector<Action>>;

constexpr size_t kEndless = std::numeric_limits<size_t>::max();

Steps share(std::vector<Action> steps) {
    return std::make_shared<const std::vector<Action>>(std::move(steps));
}

std::vector<Action> eachReversed(std::vector<Action> steps) {
    for (Action& step : steps) step = step.reversed();
    std::ranges::reverse(steps);
    return steps;
}

/// Plays `count` steps in a row, going round the list as often as that takes.
Action::Starter inTurn(Steps steps, size_t count) {
    return [steps, count](const Action::Run& run) -> Action::Player {
        // A step starts only when its turn comes, so it reads the node as the step before left it.
        // With steps of 1 s and 2 s, a first call at 1.5 s ends the first step at 1, then starts
        // the second and plays it at 0.5. The run is held by reference, so that a stop from within
        // a step ends the loop.
        return [steps, count, &run, done = size_t{0}, begun = 0.0,
                player = Action::Player()](double seconds) mutable {
            for (; done < count && !run.stopped; ++done) {
                // An empty list comes with a count of 0, so the modulo never divides by zero.
                const Action& step = (*steps)[done % steps->size()];
                const double duration = step.getExactDuration();
                if (!player) player = step.start(run);
                if (!hasPassed(begun + duration, seconds)) return player(std::max(seconds - begun, 0.0));
                player(duration);
                player = nullptr;
                begun += duration;
            }
        };
    };
}

Action::Starter together(Steps parts) {
    return [parts](const Action::Run& run) -> Action::Player {
        // Every part starts before any of them plays, so they all read the same state of the node.
        std::vector<Action::Player> players;
        for (const Action& part : *parts) players.push_back(part.start(run));
        return [parts, &run, players](double seconds) mutable {
            for (size_t index = 0; index < players.size() && !run.stopped; ++index) {
                if (!players[index]) continue;
                const double duration = (*parts)[index].getExactDuration();
                const bool last = hasPassed(duration, seconds);
                // A shorter part gets its exact duration once and is then dropped: at 1.2 s, parts
                // of 1 s and 3 s get 1 and 1.2.
                players[index](last ? duration : seconds);
                if (last) players[index] = nullptr;
            }
        };
    };
}

}  // namespace

Action Action::eased(Ease ease) const {
    if (duration_ == 0) return *this;
    const auto start = [inner = *this, ease](const Run& run) -> Player {
        return [span = inner.duration_, ease, player = inner.start(run)](double seconds) {
            // At the end the curve is not asked, so the inner action gets its full duration even
            // if the curve misses 1.
            player(seconds < span ? span * ease(static_cast<float>(seconds / span)) : span);
        };
    };
    const auto reverse = [inner = *this, ease] {
        // The curve is turned about its middle, so that the reverse retraces the change. cubicOut
        // has done 0.875 at half time, so its reverse has done 0.125 there.
        return inner.reversed().eased([ease](float time) { return 1 - ease(1 - time); });
    };
    return {duration_, start, reverse};
}

namespace actions {

Action sequence(std::vector<Action> steps) {
    double total = 0;
    for (const Action& step : steps) total += step.getExactDuration();
    const Steps shared = share(std::move(steps));
    return {total, inTurn(shared, shared->size()), [shared] { return sequence(eachReversed(*shared)); }};
}

Action spawn(std::vector<Action> parts) {
    double longest = 0;
    for (const Action& part : parts) longest = std::max(longest, part.getExactDuration());
    const Steps shared = share(std::move(parts));
    return {longest, together(shared), [shared] { return spawn(eachReversed(*shared)); }};
}

Action repeat(Action action, int times) {
    // A negative count would turn into a huge one as a size_t.
    times = std::max(times, 0);
    return {action.getExactDuration() * times, inTurn(share({action}), static_cast<size_t>(times)),
            [action, times] { return repeat(action.reversed(), times); }};
}

Action repeatForever(Action action) {
    // Something that takes no time would never let the frame end.
    if (action.getExactDuration() == 0) action = sequence({action, delay(kFrameSeconds)});
    // With an infinite duration, the steps that follow this one in a sequence are not reached.
    return {std::numeric_limits<double>::infinity(), inTurn(share({action}), kEndless),
            [action] { return repeatForever(action.reversed()); }};
}

}  // namespace actions
}  // namespace kivra
