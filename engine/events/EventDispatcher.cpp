/*
 * Keeps the listeners in order of age and delivers events to them. Each delivery asks `inTurn` for
 * a sorted copy of those concerned, so callbacks may add or remove listeners while it runs. One
 * that is removed meanwhile is still in that copy, and its `removed` flag keeps it from being
 * called. A touch is offered in turn when it begins, and those that claim it are kept as
 * followers, who get its moves and its end without a new sort.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/app/Director.h"
#include "engine/events/Listener.h"

namespace kivra {
namespace {

/// For each node, how many are drawn up to and including it.
using Depths = std::unordered_map<const Node*, int>;

// A node is drawn after its children with a negative local Z and before the others, so it is
// counted at the first child that is not negative, or else at the end. `try_emplace` keeps that
// first count. With children at -1 and 1, the child at -1 gets 1, the node 2 and the other child
// 3.
void countInDrawOrder(const Node& node, Depths& depths) {
    const auto count = [&] { depths.try_emplace(&node, static_cast<int>(depths.size()) + 1); };
    for (const Node* child : node.getDrawOrder()) {
        if (child->getLocalZOrder() >= 0) count();
        countInDrawOrder(*child, depths);
    }
    count();
}

bool isOnStage(const Listener& listener) {
    return !listener.priority.node || listener.priority.node->isRunning();
}

bool isShown(const Listener& listener) {
    return !listener.priority.node || listener.priority.node->isShown();
}

// A follower whose node has left the stage hears that the touch was cancelled, even if the finger
// was lifted normally.
const std::function<void(const Touch&)>& handlerFor(TouchPhase phase, const Listener& listener) {
    if (phase == TouchPhase::Moved) return listener.touch.moved;
    return phase == TouchPhase::Ended && isOnStage(listener) ? listener.touch.ended
                                                             : listener.touch.cancelled;
}

}  // namespace

Connection EventDispatcher::onCustom(std::string name, Priority priority,
                                     std::function<void(CustomEvent&)> callback) {
    return add({.priority = priority, .eventName = std::move(name), .onCustom = std::move(callback)});
}

Connection EventDispatcher::onCustom(std::string name, Priority priority, std::function<void()> callback) {
    return onCustom(std::move(name), priority,
                    [callback = std::move(callback)](CustomEvent&) { callback(); });
}

Connection EventDispatcher::onTouch(Priority priority, TouchHandlers handlers) {
    return add({.priority = priority, .touch = std::move(handlers)});
}

Connection EventDispatcher::onKey(Priority priority, std::function<void(KeyEvent&)> callback) {
    return add({.priority = priority, .onKey = std::move(callback)});
}

Connection EventDispatcher::add(Listener listener) {
    return Connection(listeners_.emplace_back(std::make_shared<Listener>(std::move(listener))));
}

void EventDispatcher::remove(Listener& listener) {
    // The flag reaches deliveries in progress, which hold copies of the pointer. The caller must
    // hold one as well, or the erasure could destroy `listener`.
    listener.removed = true;
    std::erase_if(listeners_, [](const auto& each) { return each->removed; });
}

void EventDispatcher::forget(const Node& node) {
    // The assignment is intended: it marks the node's listeners as removed in the same pass that
    // erases them. Those with a fixed number have a null node and do not match.
    std::erase_if(listeners_, [&](const auto& each) { return each->removed = each->priority.node == &node; });
}

EventDispatcher::Listeners EventDispatcher::inTurn(const std::function<bool(const Listener&)>& wanted) const {
    Listeners chosen;
    std::ranges::copy_if(listeners_, std::back_inserter(chosen),
                         [&](const auto& each) { return wanted(*each); });
    // Nothing to sort, so the walk through the whole scene is saved.
    if (chosen.size() < 2) return chosen;

    Depths depths;
    if (const Scene* scene = director().getRunningScene()) countInDrawOrder(*scene, depths);
    // The smallest tuple goes first. A fixed -1 precedes the nodes, which all start with 0, and a
    // fixed 0 follows them because true sorts after false. Depth and global Z are negated to put
    // the front first: depth 5 gives -5, ahead of -3. A node outside the running scene gets depth
    // 0, behind those in it with the same global Z. Stability leaves equals in order of age.
    std::ranges::stable_sort(chosen, {}, [&](const auto& listener) {
        const Node* node = listener->priority.node;
        if (node) return std::tuple(0, false, -node->getGlobalZOrder(), -depths[node]);
        return std::tuple(listener->priority.fixed, true, 0.f, 0);
    });
    return chosen;
}

void EventDispatcher::dispatch(CustomEvent& event) {
    const auto wanted = [&](const Listener& each) {
        return each.onCustom && each.eventName == event.getName();
    };
    for (const auto& listener : inTurn(wanted)) {
        if (!listener->removed && !event.isStopped()) listener->onCustom(event);
    }
}

void EventDispatcher::dispatch(std::string name, std::any userData) {
    CustomEvent event(std::move(name), std::move(userData));
    dispatch(event);
}

void EventDispatcher::dispatchKey(KeyCode code, std::string text) {
    KeyEvent event(code, std::move(text));
    for (const auto& listener : inTurn([](const Listener& each) { return each.onKey != nullptr; })) {
        // Asked at each listener's turn, since an earlier callback may have stopped the event or
        // taken the node off the stage.
        if (!listener->removed && !event.isStopped() && isOnStage(*listener)) listener->onKey(event);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) return beginTouch(location);
    followTouch(phase, location);
}

void EventDispatcher::beginTouch(Vec2 location) {
    // Comes before `touch_` is overwritten, so that the old followers are told about their own
    // touch.
    cancelTouch();
    touch_ = {location, location, location};
    for (const auto& listener : inTurn([](const Listener& each) { return each.touch.began != nullptr; })) {
        // Being shown matters here alone: a follower whose node is hidden later still hears the
        // rest.
        if (listener->removed || !isShown(*listener)) continue;
        const TouchClaim claim = listener->touch.began(touch_);
        if (claim != TouchClaim::Ignore) touchFollowers_.push_back(listener);
        if (claim == TouchClaim::Swallow) break;
    }
}

void EventDispatcher::followTouch(TouchPhase phase, Vec2 location) {
    touch_.previousLocation = std::exchange(touch_.location, location);
    const Listeners followers =
        phase == TouchPhase::Moved ? touchFollowers_ : std::exchange(touchFollowers_, {});
    for (const auto& listener : followers) {
        if (listener->removed) continue;
        // The handler is chosen at the listener's turn, and an empty one is skipped.
        if (const auto& handler = handlerFor(phase, *listener)) handler(touch_);
    }
}

EventDispatcher& events() {
    // Never destroyed, so that a connection in a static object can still end at exit.
    static auto& instance = *new EventDispatcher;
    return instance;
}

}  // namespace kivra
