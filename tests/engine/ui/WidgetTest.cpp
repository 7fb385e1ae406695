/*
 * Drives widgets the way a player would, with touches and keys sent through a Stage, and judges
 * them by pixels, recorded touch events and a click count. The fixture puts one button at kInside,
 * red at rest and blue while pressed, whose two listeners feed heard and clicks. Other widgets are
 * added by the tests that need them, often with a clone of that button inside to show whether
 * touches get through.
 */
#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra::ui {
namespace {

using enum TouchEventType;

constexpr Vec2 kInside{200, 200};
constexpr Vec2 kOutside{500, 500};
constexpr Color kBlue{0, 0, 255};

struct WidgetTest : testing::Test {
    WidgetTest() {
        test::addPlainFrame("red", kRed, 100, 60);
        test::addPlainFrame("blue", kBlue, 100, 60);
        button = stage.add<Button>();
        button->loadTextures("red", "blue");
        button->setPosition(kInside);
        button->addTouchEventListener([this](Widget&, TouchEventType type) { heard.push_back(type); });
        button->addClickEventListener([this] { ++clicks; });
    }

    test::Stage stage;
    // A Ptr, so that a test can take the button off the stage and put it back without losing it.
    Ptr<Button> button;
    std::vector<TouchEventType> heard;
    int clicks = 0;
};

TEST_F(WidgetTest, OnlyAReleaseOnTheButtonIsAClick) {
    // Starts away from the button, so this tap must leave no entry in heard.
    stage.tapAt(kOutside);
    stage.touchDown(kInside);
    EXPECT_EQ(stage.pixel(kInside), kBlue);
    stage.touchMove(kOutside);
    EXPECT_EQ(stage.pixel(kInside), kRed);
    stage.touchUp(kOutside);
    stage.tapAt(kInside);
    // Lifting the finger outside gives Canceled, not Ended, and only the second press counts as a
    // click.
    EXPECT_EQ(heard, (std::vector{Began, Moved, Canceled, Began, Ended}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, APressThatOutlastsItsButtonIsNoClick) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setTouchEnabled(on); },
        [&](bool on) { button->setEnabled(on); },
        [&](bool on) { button->setVisible(on); },
        [&](bool on) { on ? stage.scene().addChild(button) : button->removeFromParent(); },
    };
    // Each way of switching off comes in mid-press. Neither that release nor a whole tap while the
    // button is off may click, and the press must not still be there when it is switched on again.
    for (const auto& turn : switches) {
        stage.touchDown(kInside);
        turn(false);
        stage.touchUp(kInside);
        stage.tapAt(kInside);
        turn(true);
        EXPECT_FALSE(button->isPressed());
    }
    EXPECT_EQ(clicks, 0);
    // Shows that the button does work again, so the zero above does not come from a dead button.
    stage.tapAt(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ACoverKeepsTheTouchOnlyIfItSwallows) {
    auto* cover = stage.add<Layout>();
    cover->setContentSize({640, 976});
    // A layout takes no touches until told to, so this tap reaches the button; once enabled it
    // swallows them, and the count stays at 1.
    stage.tapAt(kInside);
    cover->setTouchEnabled(true);
    stage.tapAt(kInside);
    EXPECT_EQ(clicks, 1);
    cover->setSwallowTouches(false);
    stage.tapAt(kInside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ACallbackMayDestroyItsOwnButton) {
    // The listener drops itself and its button while it runs. Reading the captured string
    // afterwards gives 100 only if the closure outlives its own removal; the second tap then finds
    // no button and leaves the count alone.
    button->addClickEventListener([this, note = std::string(100, 'x')] {
        button->addClickEventListener(nullptr);
        button->removeFromParent();
        button.reset();
        clicks = static_cast<int>(note.size());
    });
    stage.tapAt(kInside);
    stage.tapAt(kInside);
    EXPECT_EQ(clicks, 100);
}

TEST_F(WidgetTest, AButtonThatIsNotBrightLooksDullButStillClicks) {
    button->setBright(false);
    EXPECT_LT(stage.pixel(kInside).r, 160);
    stage.tapAt(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ATextFollowsItsLettersUntilItHasABoxAndThenShrinksToIt) {
    auto* text = stage.add<Text>("Αυτή η πρόταση είναι αρκετά μακριά");
    const Size natural = text->getContentSize();
    EXPECT_EQ(text->getTextBox().size, natural);

    // At half the natural width the letters shrink to half size, so they are half as high too, and
    // they sit in the middle of a box four lines high, at twice the natural height.
    text->setContentSize({natural.width / 2, natural.height * 4});
    EXPECT_NEAR(text->getTextBox().size.height, natural.height / 2, 0.01);
    EXPECT_NEAR(text->getTextBox().middle().y, natural.height * 2, 0.01);

    // With wrapping on, the text breaks into lines instead of shrinking, hence more than one and a
    // half times the natural height.
    text->setWrapping(true);
    EXPECT_LE(text->getTextBox().size.width, natural.width / 2);
    EXPECT_GT(text->getTextBox().size.height, natural.height * 1.5);
}

TEST_F(WidgetTest, ACloneLooksAndActsLikeItsSourceWithoutTheSpriteFrames) {
    auto* row = create<ListView>();
    row->setDirection(ScrollView::Direction::Horizontal);
    row->setContentSize({400, 60});
    row->setItemsMargin(10);
    row->pushBackCustomItem(create<Text>("17"));
    button->setName("ok");
    button->setTitleText("OK");
    row->pushBackCustomItem(button->clone());
    // Leaves the copy as the one node on stage called "ok". With the frames cleared as well, what
    // the copy shows can only come from its source.
    button->removeFromParent();
    spriteFrames().clear();

    auto* copy = dynamic_cast<ListView*>(row->clone());
    ASSERT_NE(copy, nullptr);
    stage.scene().addChild(copy);
    stage.runFrames();
    EXPECT_EQ(stage.textOf("ok"), "OK");
    const Rect box = stage.find("ok")->getWorldBox();
    EXPECT_EQ(box.minX(), copy->getItem(0)->getWorldBox().maxX() + 10);
    EXPECT_EQ(stage.pixel(box.origin + Vec2{3, 3}), kRed);
    // The click listener has come through two clones, the button's and then the row's, and still
    // counts in this fixture.
    stage.tap("ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
    auto* field = stage.add<EditBox>();
    field->setName("field");
    field->setPosition(kOutside);
    field->setPlaceholder("PIN");
    field->setPlaceholderFontSize(12);
    field->setMaxLength(3);
    field->setPasswordEnabled(true);
    events().dispatchKey(KeyCode::Text, "x");
    EXPECT_EQ(stage.textOf("field"), "PIN");
    EXPECT_EQ(field->getFontSize(), 12);

    stage.tap("field");
    // The limit counts characters, not bytes: "z" is the fourth and is dropped, then Backspace
    // removes the whole two-byte "б", leaving two stars.
    events().dispatchKey(KeyCode::Text, "añбz");
    events().dispatchKey(KeyCode::Backspace);
    EXPECT_EQ(stage.textOf("field"), "**");
    EXPECT_EQ(field->getFontSize(), Caption::kFontSize);

    // A tap elsewhere takes the focus away, so the next "x" is ignored. The stars are only for
    // show; getString gives the real text.
    stage.tapAt({10, 10});
    events().dispatchKey(KeyCode::Text, "x");
    EXPECT_EQ(field->getString(), "añ");
}

TEST_F(WidgetTest, AScrollViewClipsFollowsTheFingerAndCoastsInGameTime) {
    auto* view = stage.add<ScrollView>();
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setContentSize({300, 300});
    // Far wider than the view, so the coast below does not run into the end of the content.
    view->setInnerContainerSize({5000, 300});
    Widget* beyond = button->clone();
    beyond->setPosition({400, 100});
    view->addChild(beyond);
    // The clone lies at x 400, beyond the view's 300 points, so it must be out of reach as well as
    // out of sight.
    stage.tapAt({400, 100});
    EXPECT_EQ(clicks, 0);

    stage.touchDown({250, 50});
    stage.touchMove({150, 60});
    // The view scrolls sideways only, so the 10 points the finger moved in y are dropped.
    EXPECT_EQ(view->getInnerContainer()->getPosition(), (Vec2{-100, 0}));
    stage.runFrames(4);
    stage.touchUp({150, 60});
    stage.runSeconds(1.5f);
    // 100 points in a tenth of a second start it at 1,200 points a second.
    EXPECT_NEAR(view->getInnerContainer()->getPositionX(), -700, 10);
}

}  // namespace
}  // namespace kivra::ui
