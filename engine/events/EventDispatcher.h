#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/events/Events.h"

namespace kivra {

class Node;

/// A listener's turn: a fixed number, or its node's place in the scene. Numbers below 0 come first, then
/// the nodes from front to back, then the other numbers; equals go by age.
struct Priority {
    Priority(int number) : fixed(number) {}
    /// The listener ends with the node at the latest.
    Priority(Node* owner) : node(owner) {}

    int fixed = 0;
    Node* node = nullptr;
};

/// Delivers events to listeners, at once. A listener that is added during a delivery hears the next one.
///
/// A node's listener hears custom events always, keys while the node is on stage, and the start of a
/// touch only while the node is shown.
class EventDispatcher {
public:
    Connection onCustom(std::string name, Priority priority, std::function<void(CustomEvent&)> callback);
    /// For a callback that has no use for the event.
    Connection onCustom(std::string name, Priority priority, std::function<void()> callback);
    Connection onTouch(Priority priority, TouchHandlers handlers);
    Connection onKey(Priority priority, std::function<void(KeyEvent&)> callback);

    void dispatch(CustomEvent& event);
    void dispatch(std::string name, std::any userData = {});
    void dispatchKey(KeyCode code, std::string text = {});
    /// A touch that begins while another is down cancels that one first.
    void dispatchTouch(TouchPhase phase, Vec2 location);

    /// Cancels the touch that is down, if any.
    void cancelTouch() { dispatchTouch(TouchPhase::Cancelled, touch_.location); }
    /// Ends the listeners whose priority is `node`. A dying node calls it.
    void forget(const Node& node);
    /// How many listeners there are.
    size_t size() const { return listeners_.size(); }

private:
    friend class Connection;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Connection add(Listener listener);
    void remove(Listener& listener);
    Listeners inTurn(const std::function<bool(const Listener&)>& wanted) const;
    void beginTouch(Vec2 location);
    void followTouch(TouchPhase phase, Vec2 location);

    Listeners listeners_;
    Listeners touchFollowers_;
    Touch touch_;
};

/// The process's dispatcher. It always exists.
EventDispatcher& events();

}  // namespace kivra
