/*
 * Drives a scroll view and a list view with simulated touches, then checks where the content
 * stands and which events were heard. The scroll tests use two separate times: frames, which the
 * stage runs and which move the content, and the view's own clock, which the test sets and which
 * decides the speed of a flick.
 */
#include <gtest/gtest.h>

#include "common/ui/ListViewEx.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/SceneLoader.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace common::ui {
namespace {

using kivra::Size;
using kivra::Vec2;
using kivra::ui::Widget;
using Direction = ScrollViewEx::Direction;
using Event = ScrollViewEx::EventType;

/// A view whose wall clock the test winds.
struct ClockedView : ScrollViewEx {
    double now() const override { return clock; }
    double clock = 0;
};

/// A view of 600 by 1,000 points, at the bottom of content that is 10,000 tall.
struct ScrollViewExTest : testing::Test {
    ScrollViewExTest() {
        // At the bottom the container's y is 0; at the top it is 1,000 - 10,000 = -9,000, so
        // scrolling up through the content makes the position negative.
        view->setContentSize({600, 1000});
        view->setInnerContainerSize({600, 10'000});
        view->jumpToBottom();
        view->addEventListener([this](Widget&, Event event) {
            if (event != Event::Scrolling) events.push_back(event);
        });
    }

    Vec2 position() const { return view->getInnerContainer()->getPosition(); }
    // Runs no frame itself, so several moves can fall between two frames.
    static void moveWithinFrame(Vec2 to) { kivra::events().dispatchTouch(kivra::TouchPhase::Moved, to); }

    /// How far the content coasts after a slide downwards.
    float coastAfter(float distance, double seconds) {
        view->jumpToBottom();
        view->clock = 0;
        stage.touchDown({300, 900});
        stage.touchMove({300, 900 - distance});
        // Lets the dragged content catch up with the finger, so that what follows the release is
        // coasting alone.
        stage.runFrames(2);
        view->clock = seconds;
        stage.touchUp({300, 900 - distance});
        stage.runFrames(59);
        const float afterASecond = position().y;
        stage.runFrames(10);
        EXPECT_EQ(position().y, afterASecond);
        // The slide's own share is taken off: resting at y -1,200 after a slide of 300 means 900
        // of coasting.
        return -afterASecond - distance;
    }

    test::Stage stage{{640, 1100}};
    ClockedView* view = stage.add<ClockedView>();
    std::vector<Event> events;
};

TEST_F(ScrollViewExTest, ADragGlidesInOverThreeFrames) {
    stage.touchDown({300, 500});
    moveWithinFrame({310, 470});
    // 30 points over three frames make 10 a frame, and the repeated -30 shows that the content
    // then rests. The 10 points sideways are ignored.
    for (const float y : {0, -10, -20, -30, -30}) {
        EXPECT_EQ(position(), (Vec2{0, y}));
        stage.runFrames();
    }
}

TEST_F(ScrollViewExTest, AFastEnoughFlickCoastsForOneSecond) {
    const float fastest = kivra::director().getDPI() * 5000.f / 149;
    // The coast is half the starting speed, as when a speed falls evenly to zero in one second:
    // 1,800 gives 900. The next slide is capped at the fastest speed for the screen's DPI. 300
    // points in a whole second are too slow to coast, and 0.0169 seconds are too short.
    EXPECT_NEAR(coastAfter(300, 0.2), 1800 / 2, 0.1);
    EXPECT_NEAR(coastAfter(800, 0.02), fastest / 2, 0.1);
    EXPECT_EQ(coastAfter(300, 1), 0);
    EXPECT_EQ(coastAfter(300, 0.0169), 0);
    view->setInertiaScrollEnabled(false);
    EXPECT_EQ(coastAfter(300, 0.2), 0);
}

TEST_F(ScrollViewExTest, ItCanBePulledATwentiethPastAnEdgeAndSpringsBack) {
    view->setBounceEnabled(true);
    stage.touchDown({300, 100});
    for (const float y : {140, 180, 220}) moveWithinFrame({300, y});
    stage.runFrames(3);
    // The finger went up 120 points, but the pull ends at 1,000 / 20 = 50.
    EXPECT_EQ(position().y, 50);

    events.clear();
    stage.touchUp({300, 220});
    stage.runFrames(2);
    EXPECT_NEAR(position().y, 25, 0.01);
    stage.runFrames(3);
    EXPECT_TRUE(view->isInBottom());
    EXPECT_EQ(events, (std::vector{Event::ScrollToBottom, Event::BounceBottom}));
}

TEST_F(ScrollViewExTest, AChildKeepsItsPressForTwentyPoints) {
    int clicks = 0;
    auto* button = kivra::create<kivra::ui::Button>();
    button->setContentSize({200, 200});
    button->setPosition({300, 500});
    button->addClickEventListener([&] { ++clicks; });
    view->addChild(button);

    stage.touchDown({300, 500});
    // 15 points stay within the allowance, so the release is still a click and the view does not
    // move.
    stage.touchMove({300, 485});
    stage.touchUp({300, 485});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(position().y, 0);

    stage.touchDown({300, 500});
    // 25 points hand the touch to the view, which scrolls the whole 25 and not just the 5 beyond
    // the allowance. Coming back near the start does not give the button its press again.
    stage.touchMove({300, 475});
    stage.runFrames(2);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(position().y, -25);
    stage.touchMove({300, 495});
    stage.touchUp({300, 495});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewExTest, JumpsAndScrollsEndAtTheSamePlaces) {
    view->setDirection(Direction::Both);
    // This leaves 1,600 - 600 = 1,000 points to scroll across and 3,000 - 1,000 = 2,000 down. One
    // percent is thus 10 points of x or 20 of y, and 0 percent means the left and the top, where y
    // is -2,000.
    view->setInnerContainerSize({1600, 3000});
    using View = ScrollViewEx;
    const std::tuple<void (View::*)(), void (View::*)(float, bool), Vec2> cases[] = {
        {&View::jumpToTop, &View::scrollToTop, {50, 0}},
        {&View::jumpToBottom, &View::scrollToBottom, {50, 100}},
        {&View::jumpToLeft, &View::scrollToLeft, {0, 50}},
        {&View::jumpToRight, &View::scrollToRight, {100, 50}},
        {&View::jumpToTopLeft, &View::scrollToTopLeft, {0, 0}},
        {&View::jumpToTopRight, &View::scrollToTopRight, {100, 0}},
        {&View::jumpToBottomLeft, &View::scrollToBottomLeft, {0, 100}},
        {&View::jumpToBottomRight, &View::scrollToBottomRight, {100, 100}},
    };
    for (const auto& [jump, scroll, percent] : cases) {
        // From the middle, a move along one axis must leave the other at 50.
        view->jumpToPercentBothDirection({50, 50});
        (view->*jump)();
        EXPECT_EQ(position(), (Vec2{-10 * percent.x, 20 * percent.y - 2000}));
        // 0.001 seconds is less than a frame, and the scroll must still end exactly in place.
        for (const auto& [seconds, attenuated] : {std::pair{0.25f, false}, {0.25f, true}, {0.001f, true}}) {
            view->jumpToPercentBothDirection({50, 50});
            (view->*scroll)(seconds, attenuated);
            stage.runFrames(15);
            EXPECT_EQ(view->getBothPercent(), percent);
        }
    }
}

TEST_F(ScrollViewExTest, ThePercentIsZeroWithNothingToScroll) {
    // The view is now taller than its content was, so the range to divide by would not be above
    // zero.
    view->setContentSize({600, 20'000});
    EXPECT_EQ(view->getBothPercent(), (Vec2{0, 0}));
}

TEST_F(ScrollViewExTest, ListenersHearInOrderAndMayRemoveTheView) {
    struct Target {
        void hear(Widget& sender, Event) {
            order += "target ";
            // The view leaves the scene while its event is still being handed out. The two later
            // listeners must hear it all the same, and after that nothing scrolls on.
            sender.removeFromParent();
        }
        std::string order;
    } target;
    view->addEventListenerScrollView(&target, &Target::hear);
    view->addEventListener([&](Widget&, Event) { target.order += "callback "; });
    view->addGeneralEventListener([&](Widget&, int event) { target.order += std::to_string(event); });
    view->scrollToTop(1, false);
    stage.runFrames(3);
    EXPECT_EQ(target.order, "target callback 4");
}

struct ListViewExTest : testing::Test {
    ListViewExTest() {
        // The loader can make a "ListViewEx" by name only after its class is registered.
        registerWidgetClasses();
        stage.scene().addChild(kivra::loadSceneFile(stage.writeFile("List.csb", R"({
            "type": "ListViewEx", "name": "list", "size": [100, 120], "itemsMargin": 10, "itemGravity": "right"})")));
        list = stage.find<ListViewEx>("list");
        list->setItemModel(item({80, 50}));
    }

    static Widget* item(Size size) {
        auto* widget = kivra::create<Widget>();
        widget->setContentSize(size);
        widget->setTouchEnabled(true);
        return widget;
    }
    Vec2 cornerOf(int index) const { return list->getItem(index)->getBoundingBox().origin; }

    test::Stage stage;
    ListViewEx* list = nullptr;
};

TEST_F(ListViewExTest, TheInnerContainerGrowsAndShrinksWithTheItems) {
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    list->insertCustomItem(item({130, 50}), 0);
    stage.runFrames();
    // The widest item sets the width, and the height is 3 * 50 + 2 * 10 = 170. Right gravity puts
    // the items that are 80 wide at x = 130 - 80 = 50.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{130, 170}));
    EXPECT_EQ(cornerOf(0), (Vec2{0, 120}));
    EXPECT_EQ(cornerOf(2), (Vec2{50, 0}));
    EXPECT_EQ(list->getVerticalPercent(), 0);

    list->setDirection(Direction::Horizontal);
    list->setGravity(ListViewEx::Gravity::CenterVertical);
    // -1 and 3 lie outside the three items and change nothing; 0 takes out the wide one, which
    // leaves a row of 80 + 10 + 80 = 170.
    for (const int index : {-1, 3, 0}) list->removeItem(index);
    stage.runFrames();
    EXPECT_EQ(list->getInnerContainerSize(), (Size{170, 120}));
    EXPECT_EQ(cornerOf(1), (Vec2{90, 35}));
    EXPECT_EQ(list->findNextFocusedWidget(kivra::ui::FocusDirection::Right, list->getItem(0)),
              list->getItem(1));

    list->removeAllItems();
    stage.runFrames();
    EXPECT_EQ(list->getInnerContainerSize(), (Size{100, 120}));
    EXPECT_EQ(list->getItem(0), nullptr);
}

TEST_F(ListViewExTest, ATapSelectsTheItemThatHoldsTheTouchedWidgetAndADragDoesNot) {
    using enum ListViewEx::EventType;
    std::vector<ListViewEx::EventType> events;
    list->addEventListener([&](Widget&, ListViewEx::EventType event) { events.push_back(event); });
    list->pushBackDefaultItem();
    // An index past the end appends, so this item gets index 1.
    list->insertDefaultItem(99);
    Widget* part = item({20, 20});
    part->setName("part");
    part->setPosition({40, 25});
    list->getItem(1)->addChild(part);
    stage.runFrames();

    stage.tap("part");
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    stage.touchDown({60, 110});
    // 30 points turn the press into a scroll, so the last SelectionStart has no SelectionEnd.
    stage.touchMove({60, 80});
    stage.touchUp({60, 80});
    EXPECT_EQ(events, (std::vector{SelectionStart, SelectionEnd, SelectionStart}));
}

}  // namespace
}  // namespace common::ui
