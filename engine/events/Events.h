// What listeners are told: custom events, touches and keys.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace kivra {

class Event {
public:
    virtual ~Event() = default;

    /// Keeps the event from the listeners that have not had it yet.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// An event that the program names itself. It carries a value, or is subclassed.
class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string name, std::any userData = {})
        : name_(std::move(name)), userData_(std::move(userData)) {}

    const std::string& getName() const { return name_; }
    /// Null unless the value is exactly a T.
    template <class T>
    const T* getUserData() const {
        return std::any_cast<T>(&userData_);
    }

private:
    std::string name_;
    std::any userData_;
};

enum class KeyCode { Text = 0, Back = 6, Backspace, Enter };

/// A key that was released, or text that was typed.
struct KeyEvent : Event {
    explicit KeyEvent(KeyCode key, std::string typed = {}) : code(key), text(std::move(typed)) {}

    KeyCode code;
    std::string text;  ///< UTF-8, with `KeyCode::Text`.
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The one finger, in screen points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// What a listener's `began` answers.
enum class TouchClaim {
    Ignore,   ///< Hear no more of this touch.
    Share,    ///< Follow it, and offer it to the listeners behind.
    Swallow,  ///< Follow it, and keep it from them.
};

/// `began` does its own hit test. The others are optional, and hear only of a touch that it claimed.
struct TouchHandlers {
    std::function<TouchClaim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

}  // namespace kivra
