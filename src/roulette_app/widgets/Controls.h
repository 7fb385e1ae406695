// The look and the manners that the roulettes' buttons and texts have in common.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace roulette_app {

using kivra::ui::Button;
using kivra::ui::Text;

inline constexpr char kFont[] = "RudoruDivor/fonts/RobotoCondensed-Regular.ttf";
inline constexpr kivra::Color kAmber{255, 179, 25};

/// A black title, and a button that grows under the finger.
void styleButton(Button& button, float fontSize);
void styleText(Text& text, kivra::Color colour, float fontSize);

/// Each shows the key's text, in the font size that the language gives it, if any.
void localize(Button& button, std::string_view key);
void localize(Text& text, std::string_view key);

/// Plays the click sound and then raises the events, in order.
void clickAndRaise(const std::vector<const char*>& events);
/// Has every click of the button do that.
void raiseOnClick(Button& button, std::vector<const char*> events);

}  // namespace roulette_app
