// The engine events by which the bar tells its view of a tap.

#pragma once

namespace slider_lobby::event {

/// Carries the ESMItem.
inline constexpr char kItemActivated[] = "slider_menu_on_item_activated_event";
inline constexpr char kHelp[] = "slider_menu_on_help_button_event";
inline constexpr char kHint[] = "slider_menu_on_hint_button_event";
/// Carries whether the sound is to be on, as a bool.
inline constexpr char kMute[] = "slider_menu_on_mute_button_event";
inline constexpr char kResponsibleGaming[] = "slider_menu_on_responsible_gaming_event";

}  // namespace slider_lobby::event
