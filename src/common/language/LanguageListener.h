// How the widgets of the lobby and of the games learn that they must write their texts again.
#pragma once

#include "engine/events/EventDispatcher.h"

namespace common {

inline constexpr char kLanguageChangedEvent[] = "minigame_on_language_changed_event";

/// Tells every widget, once the new texts are loaded.
inline void announceLanguageChange() {
    kivra::events().dispatch(kLanguageChangedEvent);
}

/// A base for a node with a public `languageChanged()`, which is called for as long as the node lives.
///
///     class Banner : public kivra::Node, LanguageListener<Banner> {
///         Banner() : LanguageListener(this) {}
template <class Widget>
class LanguageListener {
protected:
    explicit LanguageListener(Widget* widget)
        : connection_(kivra::events().onCustom(kLanguageChangedEvent, widget,
                                               [widget] { widget->languageChanged(); })) {}

private:
    kivra::Connection connection_;
};

}  // namespace common
