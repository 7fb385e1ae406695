#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace common::ui {

/// The two ways of listening to a widget's events: a member function of an object, and a plain function.
template <class Event>
struct WidgetListeners {
    using Callback = std::function<void(kivra::ui::Widget& sender, Event event)>;

    /// The object is not kept alive: it must outlive the widget, or stop listening.
    template <class Target>
    void setTarget(Target* target, void (Target::*selector)(kivra::ui::Widget&, Event)) {
        targeted = target && selector ? std::bind_front(selector, target) : Callback();
    }

    /// Each listener may replace itself.
    void fire(kivra::ui::Widget& sender, Event event) const {
        if (const Callback listener = targeted) listener(sender, event);
        if (const Callback listener = callback) listener(sender, event);
    }

    Callback targeted;
    Callback callback;
};

}  // namespace common::ui
