// Each text of each language, put into its widget of the real scene, stays inside it and can be read.
//
// The design's 640 x 976 is the hardest case: every scene is scaled as a whole, by at least 1 on a larger
// screen, and text is laid out in ems, so its lines break alike at every scale.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "engine/files/Files.h"
#include "engine/loader/SceneLoader.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/resources/ShippedTexts.h"
#include "tests/support/Stage.h"

namespace shipped {
namespace {

using kivra::Node;
using kivra::ui::Caption;

// The smallest font sizes, in points.
constexpr float kControl = 20;
constexpr float kLabel = 16;
constexpr float kSmallPrint = 14;
/// For a text that has no size of its own: more than any game asks for, so that the widget sets the limit.
constexpr float kOversize = 48;
constexpr float kRounding = 0.1f;

constexpr char kAmount[] = "10 000,00 лв.";

struct Place {
    const char* app;
    const char* scene;
    /// Names joined by "/", each somewhere below the one before.
    const char* node;
    /// A regular expression for the keys of all that it may show.
    const char* keys;
    float smallest = kControl;
    const char* suffix = "";
};

constexpr char kDialogScene[] = "UIFactory/CustomDialog";
constexpr char kDialogButtons[] = "CANCEL|OK|DEPOSIT|RETRY|NO_THANKS|.*PLAY_FOR_.*";

constexpr Place kPlaces[] = {
    {kBlackjack, "DealWidget", "DealButton", "SL_BJ_DEAL"},
    {kBlackjack, "DealWidget", "MaxLabel", "SL_BJ_(MIN|MAX)", kLabel, kAmount},
    {kBlackjack, "DecisionWidget", "btn_hit", "SL_BJ_(HIT|STAND|DOUBLE|SPLIT)"},
    {kBlackjack, "InsuranceWidget", "btn_Yes", "SL_BJ_INSURANCE_(YES|NO)"},
    {kBlackjack, "InsuranceWidget", "text_Insur", "SL_BJ_(INSURANCE|EVEN_MONEY)"},
    {kBlackjack, "NewStakeWidget", "NewStakeButton", "SL_BJ_NEW_STAKE"},
    {kBlackjack, "StakeWidget", "btn_rebet", "SL_BJ_.*REBET"},
    {kBlackjack, "StakeWidget", "label_status_up", "SL_BJ_(WIN|LOST_0|PUSH|BLACKJACK|CHARLIE)"},
    {kBlackjack, "StakeWidget", "label_status_center", "SL_BJ_LOST_1"},
    {kBlackjack, "StakeWidget", "left_line", "SL_BJ_.*_SPLIT"},
    {kBlackjack, "TooltipWidget", "message", "GAME_SESSIONS_INFO"},
    {kPerfectBlackjack, "DealWidget", "AddPlayersSideChipButton", "SL_BJ_.*S_PAIR", kSmallPrint},
    {kRoulette, "MainScene", "btn_spin", "SL_RLT_SPIN"},
    {kRoulette, "MainScene", "btn_new_game", "SL_RLT_NEW_GAME"},
    {kRoulette, "MainScene", "btn_rebet", "SL_RLT_.*REBET"},
    {kRoulette, "MainScene", "label_result_text", "SL_RLT_TOTAL_WIN"},
    {kEuroRoulette, "MainScene", "label_your_pick", "SL_RLT_YOUR_PICK"},
    {kEuroRoulette, "MainScene", "label_even_odd", "SL_RLT_(EVEN|ODD)", kLabel},
    {kEuroRoulette, "MainScene", "small_cell/label_cell", "SL_RLT_(EVEN|ODD|[123].*)", kLabel},
    {kLobby, "NavigationNode", "label_total_bet", "SL_TOTAL_BET", kSmallPrint, kAmount},
    {kLobby, "NavigationNode", "label_fun_balance", "SL_FUN_BALANCE", kSmallPrint, "10 000,00"},
    {kLobby, "NavigationNode", "label_responsible_gaming", "SL_RESPONSIBLE_GAMING", kSmallPrint},
    {kDialogs, kDialogScene, "txtHeader", "ERROR|GAME_ERROR|CONNECTING_FAILED|INSUFFICIENT_FUNDS"},
    {kDialogs, kDialogScene, "txtMessage", ".*(ERROR|MSG|TIMEOUT).*"},
    {kDialogs, kDialogScene, "btn_left/Text", kDialogButtons},
};

Node* load(const Place& place) {
    const std::string folder = std::string("RudoruDivor/") + place.app + "/UI";
    kivra::files::setSearchPaths({folder});
    Node* node = kivra::loadSceneFile(folder + "/" + place.scene + ".csb");
    for (const auto& name : std::filesystem::path(place.node)) {
        if (node) node = node->findDescendant(name.string());
    }
    return node;
}

void write(Node& widget, const std::string& words, float fontSize) {
    if (auto* button = dynamic_cast<kivra::ui::Button*>(&widget)) {
        button->setTitleFontSize(fontSize);
        button->setTitleText(words);
    } else {
        auto& text = dynamic_cast<kivra::ui::Text&>(widget);
        text.setFontSize(fontSize);
        text.setString(words);
    }
}

const Caption* captionOf(const Node& node) {
    if (const auto* caption = dynamic_cast<const Caption*>(&node)) return caption;
    for (const Node* part : node.getDrawOrder()) {
        if (const Caption* caption = captionOf(*part)) return caption;
    }
    return nullptr;
}

kivra::Rect lettersOf(const Caption& caption) {
    return caption.getParent()->getNodeToWorldTransform().bounds(caption.getTextBox());
}

/// The font size that the caption is drawn at, once it has shrunk to fit.
float shownSize(const Node& widget) {
    const Caption& caption = *captionOf(widget);
    const float lineHeight = lettersOf(caption).size.height / static_cast<float>(caption.getLineCount());
    return lineHeight / kivra::Font::get(caption.getFontName())->getLineHeight();
}

void expectReadableInside(const Node& widget, float smallest) {
    const kivra::Rect letters = lettersOf(*captionOf(widget));
    const kivra::Rect box = widget.getWorldBox();
    EXPECT_NEAR(box.merged(letters).size.width, box.size.width, kRounding);
    EXPECT_NEAR(box.merged(letters).size.height, box.size.height, kRounding);
    EXPECT_GE(shownSize(widget) + kRounding, smallest);
}

TEST(Captions, FitTheirWidgetsLegiblyInEveryLanguage) {
    const test::Stage stage;
    for (const Place& place : kPlaces) {
        Node* widget = load(place);
        ASSERT_TRUE(widget) << place.node;
        const std::regex keys(place.keys);
        int tried = 0;
        for (const std::string& language : languages()) {
            for (const auto& [key, entry] : texts(place.app, language)) {
                if (!std::regex_match(key, keys)) continue;
                SCOPED_TRACE(language + " \"" + entry.text + "\" in " + place.node);
                write(*widget, entry.text + place.suffix, entry.fontSize > 0 ? entry.fontSize : kOversize);
                expectReadableInside(*widget, place.smallest);
                ++tried;
            }
        }
        EXPECT_GT(tried, 0) << place.keys;
    }
}

/// Buttons that stand side by side: one of them, and the keys of all that the row may show.
constexpr Place kRows[] = {
    {kBlackjack, "DecisionWidget", "btn_hit", "SL_BJ_(HIT|STAND|DOUBLE|SPLIT)"},
    {kBlackjack, "InsuranceWidget", "btn_Yes", "SL_BJ_INSURANCE_(YES|NO)"},
    {kPerfectBlackjack, "StakeWidget", "btn_rebet", "SL_BJ_.*REBET"},
    {kRoulette, "MainScene", "btn_rebet", "SL_RLT_.*REBET"},
    {kEuroRoulette, "MainScene", "btn_2x_bet", "SL_RLT_.*REBET"},
};

TEST(Captions, ButtonsSideBySideShowTheirCaptionsAtOneSize) {
    const test::Stage stage;
    for (const Place& row : kRows) {
        Node* widget = load(row);
        ASSERT_TRUE(widget) << row.node;
        const std::regex keys(row.keys);
        for (const std::string& language : languages()) {
            std::map<std::string, float> shown;
            for (const auto& [key, entry] : texts(row.app, language)) {
                if (!std::regex_match(key, keys)) continue;
                write(*widget, entry.text, entry.fontSize);
                shown[key] = shownSize(*widget);
                EXPECT_NEAR(shown[key], entry.fontSize, kRounding)
                    << language << " " << key << " has to shrink";
            }
            SCOPED_TRACE(language + " in " + row.node);
            ASSERT_GE(shown.size(), 2U);
            for (const auto& [key, size] : shown) EXPECT_NEAR(size, shown.begin()->second, kRounding) << key;
        }
    }
}

}  // namespace
}  // namespace shipped
