/*
 * Checks the actions that change a node over time: where they stand halfway and at the end, how
 * sequences, spawns and repeats share out time, and what stopping does. Actions are built as
 * values, run on nodes of a small stage and driven by frames or by direct steps of the director.
 * Callbacks append letters to a shared trace, so the order and number of steps can be compared as
 * a string.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

using namespace actions;

class Actions : public testing::Test {
protected:
    // The callback writes to the fixture's trace through `this`, so it must not run after the
    // fixture is gone.
    Action note(char letter) {
        return call([this, letter] { trace += letter; });
    }

    test::Stage stage{{100, 100}};
    Node* node = stage.add<Node>();
    std::string trace;
};

TEST_F(Actions, EachPassesThroughItsMiddleAndArrives) {
    using Property = float (*)(const Node&);
    const Property x = [](const Node& moved) { return moved.getPositionX(); };
    const Property y = [](const Node& moved) { return moved.getPositionY(); };
    const Property scale = [](const Node& scaled) { return scaled.getScaleY(); };
    const Property angle = [](const Node& turned) { return turned.getRotation(); };
    const Property opacity = [](const Node& faded) { return static_cast<float>(faded.getOpacity()); };
    // The subjects start at (10, 10), scale 2 and rotation 30. Halfway, ease::in(2) has covered
    // 0.5 squared, a quarter of 80, giving 30. Turning to 350 the short way passes 370, since 30
    // counts as 390. A reversed ease runs its curve backwards: cubicOut is at 0.875 halfway, so
    // 0.125 of -80 leads to 0.
    const struct {
        const char* name;
        Action action;
        Property property;
        float middle, end;
    } cases[] = {
        {"moveTo", moveTo(1, {50, 0}), x, 30, 50},
        {"moveBy", moveBy(1, {50, 0}), x, 35, 60},
        {"jumpBy", jumpBy(1, {}, 12, 1), y, 22, 10},
        {"scaleTo", scaleTo(1, 4), scale, 3, 4},
        {"scaleBy", scaleBy(1, 4), scale, 5, 8},
        {"rotateTo, the short way", rotateTo(1, 350), angle, 370, 350},
        {"rotateBy", rotateBy(1, -720), angle, -330, -690},
        {"fadeTo", fadeTo(1, 55), opacity, 155, 55},
        {"ease in", moveBy(1, {80, 0}).eased(ease::in(2)), x, 30, 90},
        {"ease out", moveBy(1, {80, 0}).eased(ease::out(2)), x, 66.57f, 90},
        {"quadratic", moveBy(1, {80, 0}).eased(ease::quadraticOut), x, 70, 90},
        {"cubic", moveBy(1, {80, 0}).eased(ease::cubicOut), x, 80, 90},
        {"reversed ease", moveBy(1, {80, 0}).eased(ease::cubicOut).reversed(), x, 0, -70},
        {"reversed sequence", sequence({scaleBy(0.5f, 2), scaleBy(0.5f, 4)}).reversed(), scale, 0.5f, 0.25f},
        {"moves add up", spawn({moveBy(1, {0, 40}), jumpBy(1, {}, 12, 1), moveBy(0.1f, {0, 5})}), y, 47, 55},
        {"repeat", repeat(moveBy(0.125f, {1, 0}), 8), x, 14, 18},
    };
    for (const auto& each : cases) {
        auto* subject = stage.add<Node>();
        subject->setPosition({10, 10});
        subject->setScale(2);
        subject->setRotation(30);
        subject->runAction(each.action);
        stage.runSeconds(0.5f);
        EXPECT_NEAR(each.property(*subject), each.middle, 0.01) << each.name;
        stage.runSeconds(0.5f);
        // The end must be met to float precision, where the middle has a tolerance, so no rounding
        // may pile up in the last step.
        EXPECT_FLOAT_EQ(each.property(*subject), each.end) << each.name;
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0U) << each.name;
    }
}

TEST_F(Actions, ASequenceTakesItsOwnTimeAtAnyFrameRate) {
    const Action bounce =
        spawn({jumpBy(0.25f, {}, 12, 1), sequence({scaleBy(0.125f, 2), scaleBy(0.125f, 0.5f)})});
    const Action spin = sequence({rotateBy(0.9f, 180), delay(4.7f), repeat(bounce, 12), note('.')});
    for (const int rate : {1, 7, 30, 60, 144}) {
        trace.clear();
        node->runAction(spin);
        int frames = 0;
        for (; trace.empty(); ++frames) director().step(1.f / static_cast<float>(rate));
        // The sequence lasts 0.9 + 4.7 + 12 * 0.25 = 8.6 seconds, and the formula rounds 8.6 *
        // rate up: at 7 frames a second 60.2 becomes 61. Time left over in a frame has to pass to
        // the next step, or low rates would take longer.
        EXPECT_EQ(frames, (86 * rate + 9) / 10) << rate;
        EXPECT_THAT(node->getPosition(), IsAt(Vec2{}));
        EXPECT_EQ(node->getScale(), 1);
    }
    // The same action value has run five times, once per rate, and 5 * 180 is 900.
    EXPECT_EQ(node->getRotation(), 900);
}

TEST_F(Actions, ALongFrameSkipsNoStep) {
    node->runAction(sequence(
        {note('a'), repeat(sequence({delay(1), note('b')}), 3), spawn({note('c'), delay(1)}), note('d')}));
    // One step of 60 seconds spans the whole sequence, and the callbacks still run once per lap
    // and in order.
    director().step(60);
    EXPECT_EQ(trace, "abbbcd");
}

TEST_F(Actions, ATagStopsOnlyItsOwnActions) {
    node->runAction(repeatForever(sequence({delay(1), note('a')})), 1);
    node->runAction(repeatForever(sequence({delay(1), note('b')})), 2);
    stage.runSeconds(1);
    node->stopActionsByTag(1);
    stage.runSeconds(2);
    EXPECT_EQ(trace, "abbb");
    EXPECT_FALSE(node->isActionRunning(1));
    EXPECT_TRUE(node->isActionRunning(2));
}

TEST_F(Actions, ACallbackMayStopItsActionOrRemoveItsNodeAndNothingFollows) {
    // The action stops itself, its node leaves its parent, or the parent leaves the stage. The '!'
    // notes stand beside the callback, after it and in a second action due at the same time, and
    // none may run.
    const std::function<void(Node&)> endings[] = {
        [](Node& own) { own.stopAllActions(); },
        [](Node& own) { own.removeFromParent(); },
        [](Node& own) { own.getParent()->removeFromParent(); },
    };
    for (const auto& ending : endings) {
        auto* child = create<Node>();
        stage.add<Node>()->addChild(child);
        child->runAction(
            sequence({delay(0.1f), spawn({call([=] { ending(*child); }), note('!')}), note('!')}));
        child->runAction(sequence({delay(0.1f), note('!')}));
        stage.runSeconds(1);
    }
    EXPECT_EQ(trace, "");
    EXPECT_EQ(scheduler().size(), 0U);
}

TEST_F(Actions, ThoseThatTakeNoTimeCannotHoldAFrameUp) {
    // Each callback starts the next round on the same node. That round has to wait for the next
    // frame, so three frames give three letters instead of an endless loop.
    std::function<void()> again = [&] { node->runAction(sequence({note('a'), call(again)})); };
    again();
    stage.runFrames(3);
    EXPECT_EQ(trace, "aaa");

    node->stopAllActions();
    node->runAction(repeatForever(note('b')));
    stage.runFrames(3);
    // Only the beginning is compared: at least one lap per frame is required, but not how many
    // laps of no length fit into one.
    EXPECT_THAT(trace, testing::StartsWith("aaabbb"));
}

}  // namespace
}  // namespace kivra
