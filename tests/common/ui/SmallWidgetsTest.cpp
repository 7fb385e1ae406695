/*
 * Checks small UI helpers: scaling from a design size, a touch that is held, a text field with a
 * drawn cursor, and a layout read from JSON. Apart from the plain scale arithmetic, the cases work
 * on a stage that runs frames, sends input, reads pixels and counts logged lines.
 */
#include <gtest/gtest.h>

#include "common/ui/LayoutHelper.h"
#include "common/ui/LongTouchCatcher.h"
#include "common/ui/ScaleHelper.h"
#include "common/ui/TextFieldWithCursor.h"
#include "engine/events/EventDispatcher.h"
#include "tests/support/Stage.h"

namespace common::ui {
namespace {

using kivra::Size;
using kivra::Vec2;
using enum core::Orientation;

struct SmallWidgetsTest : testing::Test {
    test::Stage stage;
};

TEST(ScaleHelperTest, TheDesignSizeTurnsWithTheScreen) {
    ScaleHelper helper(Portrait);
    EXPECT_EQ(helper.design({400, 600}, Portrait), 1);
    EXPECT_FALSE(helper.change({400, 600}, Portrait));
    // 800 / 400 = 2 and 900 / 600 = 1.5, and the smaller factor is taken. In landscape the design
    // size turns to 600 by 400, so 1,200 / 600 = 2 is taken over 900 / 400 = 2.25.
    EXPECT_TRUE(helper.change({800, 900}, PortraitUpsideDown));
    EXPECT_EQ(helper.getScale(), 1.5);
    EXPECT_TRUE(helper.change({1200, 900}, LandscapeLeft));
    EXPECT_EQ(helper.getScale(), 2);
    EXPECT_EQ(ScaleHelper::calcScale({640, 976}, {0, 600}), 0);
}

TEST_F(SmallWidgetsTest, AStaticScaleStartsFromTheFirstRecordEveryTime) {
    auto* panel = stage.add<kivra::Node>();
    auto* field = kivra::create<kivra::ui::TextField>();
    panel->addChild(field);
    for (kivra::Node* node : {panel, static_cast<kivra::Node*>(field)}) {
        node->setContentSize({100, 40});
        node->setPosition({10, 20});
    }
    field->setTouchSize({200, 80});
    ScaleHelper::scaleStatic(panel, kScaleX);
    ScaleHelper::scaleStatic(field, kScaleHeight | kScaleY, 13);
    ScaleHelper::doStaticScale(panel, 3, true);
    // The field has a record already, so this call changes nothing and only leaves a line in the
    // log.
    ScaleHelper::scaleStatic(field);
    EXPECT_EQ(stage.countLogged("function:bind"), 1);

    // Scaling starts from the recorded values, not from the result of the factor 3: x is 10 * 1.5
    // = 15, the field's height 40 * 1.5 = 60, and the font 13 * 1.5 = 19.5, cut to 19.
    ScaleHelper::doStaticScale(panel, 1.5, true);
    EXPECT_EQ(panel->getBoundingBox(), (kivra::Rect{{15, 20}, {100, 40}}));
    EXPECT_EQ(field->getContentSize(), (Size{100, 60}));
    EXPECT_EQ(field->getPosition(), (Vec2{10, 30}));
    EXPECT_EQ(field->getTouchSize(), (Size{300, 120}));
    EXPECT_EQ(field->getFontSize(), 19);
}

TEST_F(SmallWidgetsTest, ALongTouchFiresOnceIfTheFingerStays) {
    int fired = 0;
    EXPECT_EQ(LongTouchCatcher::create(0, [] {}), nullptr);
    auto* catcher = LongTouchCatcher::create(0.5f, [&] { ++fired; });
    catcher->setContentSize({200, 200});
    stage.scene().addChild(catcher);

    stage.tapAt({50, 50});
    stage.runSeconds(1);
    // The first point lies outside the 200 by 200 area and ends the wait; the second is inside.
    // The check at the head of each round covers the step before it.
    for (const Vec2 rest : {Vec2{300, 50}, Vec2{60, 60}}) {
        EXPECT_EQ(fired, 0);
        stage.touchDown({50, 50});
        stage.touchMove(rest);
        stage.runSeconds(2);
        stage.touchUp(rest);
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(SmallWidgetsTest, AFocusedFieldTradesItsPlaceholderForABlinkingCursor) {
    auto* plain = stage.add<kivra::ui::TextField>();
    plain->setName("name");
    plain->setPlaceholder("Your name");
    plain->setContentSize({300, 40});
    plain->setPosition({200, 200});
    auto* field = TextFieldWithCursor::create(*plain, kivra::kRed, 4);
    field->replace(*plain);
    const kivra::Node* cursor = field->getChildren().front();
    EXPECT_FALSE(cursor->isVisible());

    stage.tap("name");
    // A space stands in for the placeholder while the empty field has the focus. The red share of
    // the cursor's middle pixel then tells the lit phase of the blink from the dark one.
    EXPECT_EQ(stage.textOf("name"), " ");
    EXPECT_GT(stage.pixel(cursor->getWorldBox().middle()).r, 200);
    stage.runSeconds(0.35f);
    EXPECT_LT(stage.pixel(cursor->getWorldBox().middle()).r, 50);

    kivra::events().dispatchKey(kivra::KeyCode::Text, "W");
    EXPECT_GT(cursor->getPositionX(), 10);
    kivra::events().dispatchKey(kivra::KeyCode::Backspace);
    field->closeIME();
    stage.runFrames();
    EXPECT_EQ(stage.textOf("name"), "Your name");
    EXPECT_FALSE(cursor->isVisible());
}

TEST_F(SmallWidgetsTest, ALayoutTextReachesTheFirstWidgetOfEachName) {
    auto* root = stage.add<kivra::Node>();
    root->setContentSize({400, 200});
    // A plain node with the same name comes first and must be passed over, as it is no widget.
    root->addChild(kivra::create<kivra::Node>(), 0, "panel");
    auto* panel = kivra::create<kivra::ui::Widget>();
    root->addChild(panel, 0, "panel");

    EXPECT_FALSE(LayoutHelper::applyFromJson("[]", root));
    EXPECT_FALSE(LayoutHelper::applyFromJsonFile("missing.json", root));
    EXPECT_TRUE(LayoutHelper::applyFromJsonFile(stage.writeFile("layout.json", R"({"widgets": [
        7, {"name": "nobody", "percentSize": [1, 1]},
        {"name": "panel", "percentSize": [50, 25], "percentPosition": [25, 100]},
        {"name": "panel", "percentSize": [1, 2, 3], "percentPosition": [1, "2"]}]})"),
                                                root));
    // Half of 400 and a quarter of 200 make the size. The later entry for the panel has three
    // numbers in one pair and a text in the other, so it changes nothing.
    EXPECT_EQ(panel->getContentSize(), (Size{200, 50}));
    EXPECT_EQ(panel->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(stage.countLogged("LayoutHelper.cpp"), 1);
}

}  // namespace
}  // namespace common::ui
