// What the blackjack app does on a word from the engine or from its own code, which no host can give.

#include <gmock/gmock.h>

#include "bj_app/BjApp.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "bj_app/ui/table/BGLayer.h"
#include "bj_app/ui/widgets/TooltipWidget.h"
#include "engine/events/EventDispatcher.h"
#include "slidergame_app/SliderGameModel.h"
#include "tests/support/BlackjackTable.h"
#include "tests/support/LibraryOnStage.h"

namespace bj_app {
namespace {

using test::BlackjackTable;
using testing::EndsWith;

constexpr int kGame = BlackjackTable::kBlackjack;
constexpr char kStakeLabel[] = "chips0/stake/amount/text";

class App : public test::LibraryOnStage {
protected:
    App() { launch(kGame); }

    // The ask mode must be on before init, because it is init that then brings up the choice
    // between the two kinds of money. The bottom button takes play chips and the top one real
    // money.
    void sitDownWithPlayChips() {
        BjApp::getApp()->getSliderGameModel()->setAskGameMode(true);
        init({.game = kGame});
        press("btn_bottom");
    }

    /// Wins 7.50 with a stake of 5.00.
    void dealBlackjack() {
        // The player gets AH and KD against 9C and 8S. A blackjack pays three to two, so the 5.00
        // comes back as a prize of 12.50, of which 7.50 is won.
        server.controlGame(kGame, R"({"Shoe":"AH 9C KD 8S"})");
        press("AddChipButton");
        press("DealButton", 5);
    }

    std::int64_t winnings() const { return server.balance() - server.kOpeningBalance; }
};

TEST_F(App, PlayChipsHaveNoCurrencyAndLeaveTheWalletAloneUntilThePlayerGoesOverToRealMoney) {
    server.setAppSettings(kGame, R"({"FunModeCondition": 1})");
    sitDownWithPlayChips();
    dealBlackjack();
    EXPECT_EQ(stage.textOf("label_prize"), "12.50");
    EXPECT_EQ(winnings(), 0);

    press("btn_right");
    EXPECT_EQ(stage.textOf("MinLabel"), "MIN: €1.00");
    dealBlackjack();
    EXPECT_EQ(stage.textOf("label_prize"), "€12.50");
    // The wallet is read in cents and from the start of the test, so 750 also proves that the
    // first blackjack added nothing.
    EXPECT_EQ(winnings(), 750);
}

TEST_F(App, ATableThatWasLeftWithPlayChipsIsJoinedWithRealMoneyWhenThatIsChosen) {
    sitDownWithPlayChips();
    send(R"({"MsgID":"2","GameState":{"State":"logout"}})");
    EXPECT_THAT(server.requests("leave").back().target, EndsWith("mode=2"));

    // The ask mode is still on, so this init offers the choice again rather than going back to
    // play chips.
    init({.game = kGame});
    press("btn_top");
    dealBlackjack();
    EXPECT_EQ(winnings(), 750);
}

TEST_F(App, ANewRendererMakesOnlyTheGameInViewJoinAgain) {
    press("btn_slider_perfect_blackjack", 2);
    // Counted once the slider game is open, so that its own first join is left out and exactly one
    // more is expected, not one for each open game.
    const auto joins = server.requests("join").size();
    kivra::events().dispatch("event_renderer_recreated");
    settle();

    ASSERT_EQ(server.requests("join").size(), joins + 1);
    EXPECT_THAT(server.requests("join").back().target, testing::HasSubstr("20216"));
    press("AddChipButton");
    EXPECT_EQ(stage.textOf(kStakeLabel), "€5.00");
}

TEST_F(App, ATranslationIsNeverTakenForAFormat) {
    // A printf would read an argument for %s and %n, and fmt one for {}. Only %d may be replaced,
    // and the lone percent sign at the end must survive.
    stage.writeFile("en.json", R"({"SL_BJ_DECKS_USED": "%s%n {} %d decks, 100%"})");
    LanguageManager texts;
    ASSERT_TRUE(texts.loadLanguage(stage.folder(), common::LanguageTypeApp::en));
    TableStage table(*BjApp::getApp()->getResourceLoader(), texts);
    auto* felt = stage.add<BGLayer>(table, BGLayer::Kind::Felt);
    felt->initBackgroundText("");

    felt->setDecksCountText(6);
    EXPECT_EQ(felt->findDescendant<kivra::Label>("decks")->getString(), "%s%n {} 6 decks, 100%");
}

TEST_F(App, TheTooltipComesAndGoesWithItsText) {
    auto* tooltip = kivra::create<TooltipWidget>(*BjApp::getApp()->getViewController());
    ASSERT_TRUE(tooltip);
    stage.scene().addChild(tooltip, 100);
    tooltip->setPosition({320, 700});
    EXPECT_FALSE(stage.find("TooltipWidget"));

    tooltip->show();
    settle();
    EXPECT_EQ(stage.textOf("message"), "Your game session has started.");
    tooltip->hide();
    // Nothing runs between hide and this check, so the text has to be gone at once and not after a
    // fade.
    EXPECT_FALSE(stage.find("message"));
}

}  // namespace
}  // namespace bj_app
