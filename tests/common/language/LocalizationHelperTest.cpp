/*
 * Localizes widgets on a stage and checks which text, font and size each one ends up with. The
 * fixture writes a small JSON table to a file, loads it as English and selects that language. A
 * helper then builds a widget, gives it a key and localizes the scene under the name Dialog, so
 * the tests only read the result.
 */
#include <gmock/gmock.h>

#include "common/files/ResourceLoader.h"
#include "common/language/LanguageLocalizator.h"
#include "common/language/LocalizationHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

namespace ui = kivra::ui;

class LocalizedDialog : public testing::Test {
protected:
    LocalizedDialog() {
        loader.init("", "RudoruDivor", "", false);
        const std::string file = stage.writeFile("texts.json", R"({
            "Any": {"OK": "any ok", "HINT": "hint", "BIG": ["big", 21, "fonts/RobotoCondensed-Bold.ttf"]},
            "Dialog": {"OK": "dialog ok"},
            "Own": {"OK": "own ok"}})");
        texts.loadFile(LanguageTypeApp::en, file, "texts");
        texts.setLanguage(LanguageTypeApp::en);
    }

    template <class Widget>
    Widget* localized(const LocalizationKeyData& key) {
        auto* widget = kivra::create<Widget>();
        stage.add<kivra::Node>()->addChild(widget);
        // This first key must leave no trace: a widget then given HINT does not keep the size 21
        // of BIG.
        LocalizationHelper::setLocalization(widget, {.key = "BIG"});
        LocalizationHelper::setLocalization(widget, key);
        EXPECT_TRUE(
            LocalizationHelper::applyLocalizationToDialog(&loader, &texts, &stage.scene(), "Dialog", 1.5));
        return widget;
    }

    test::Stage stage;
    ResourceLoader loader;
    LanguageLocalizator texts;
};

TEST_F(LocalizedDialog, TakesTextsFromTheKeysGroupThenTheDialogsThenAny) {
    EXPECT_EQ(localized<ui::Button>({.key = "OK", .group = "Own"})->getTitleText(), "own ok");
    EXPECT_EQ(localized<ui::Text>({.key = "OK", .group = "Missing"})->getString(), "dialog ok");
    // Names split by a semicolon are tried in turn, so HINT answers once MISSING is found in no
    // group.
    EXPECT_EQ(localized<ui::TextField>({.key = "MISSING;HINT"})->getPlaceholder(), "hint");
    EXPECT_EQ(localized<ui::EditBox>({.key = "HINT"})->getPlaceholder(), "hint");
    // For a key that is in no group, the text given with it is not a fallback.
    EXPECT_EQ(localized<ui::Text>({.key = "MISSING", .text = "unseen"})->getString(), "");
}

TEST_F(LocalizedDialog, ShowsAKeysOwnTextInTheItemsFontAndScaledSize) {
    const auto* text = localized<ui::Text>({.key = "BIG", .text = "own"});
    EXPECT_EQ(text->getString(), "own");
    // 21 times the scale of 1.5 is 31.5, and the fraction is dropped.
    EXPECT_EQ(text->getFontSize(), 31);
    EXPECT_THAT(text->getFontName(), testing::EndsWith("RobotoCondensed-Bold.ttf"));
    // HINT has no size of its own, so the default stays, unscaled.
    EXPECT_EQ(localized<ui::Text>({.key = "HINT"})->getFontSize(), ui::Caption::kFontSize);
}

}  // namespace
}  // namespace common
