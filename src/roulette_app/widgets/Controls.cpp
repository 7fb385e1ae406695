/*
 * Sets the shared font on buttons and texts, fills in their texts by key, and ties clicks to a
 * sound and events. Styling comes before `localize`, whose language-given size would otherwise be
 * overwritten.
 */
#include "roulette_app/widgets/Controls.h"

#include "roulette_app/LangManager.h"
#include "roulette_app/RouletteAudioEngine.h"

namespace roulette_app {

void styleButton(Button& button, float fontSize) {
    button.setTitleFontName(kFont);
    button.setTitleFontSize(fontSize);
    button.setTitleColor(kivra::kBlack);
    button.setPressedActionEnabled(true);
}

void styleText(Text& text, kivra::Color colour, float fontSize) {
    text.setFontName(kFont);
    text.setFontSize(fontSize);
    text.setTextColor(colour);
}

void localize(Button& button, std::string_view key) {
    // Stays 0 if the language gives no size, and the size that is already set is then kept.
    float fontSize = 0;
    button.setTitleText(LangManager::GetInstance()->getString(key, fontSize));
    if (fontSize > 0) button.setTitleFontSize(fontSize);
}

void localize(Text& text, std::string_view key) {
    float fontSize = 0;
    text.setString(LangManager::GetInstance()->getString(key, fontSize));
    if (fontSize > 0) text.setFontSize(fontSize);
}

void clickAndRaise(const std::vector<const char*>& events) {
    audio().buttonClick();
    for (const char* name : events) kivra::events().dispatch(name);
}

void raiseOnClick(Button& button, std::vector<const char*> events) {
    // The listener keeps the list but not the names' characters, so these must outlive the button,
    // as literals do.
    button.addClickEventListener([events = std::move(events)] { clickAndRaise(events); });
}

}  // namespace roulette_app
