// The wheel of the real scenes, by itself.

#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/loader/SceneLoader.h"
#include "roulette_app/widgets/RouletteWheelWidget.h"
#include "roulette_app/widgets/WidgetEvents.h"
#include "tests/support/Stage.h"

namespace roulette_app {
namespace {

// The wheel pointer stays null until load has run, so a test calls load before any spin or
// measurement.
class Wheel : public testing::Test {
protected:
    void load(const std::string& app, int pockets) {
        kivra::Node* scene = kivra::loadSceneFile("RudoruDivor/" + app + "/UI/MainScene.csb");
        ASSERT_TRUE(scene);
        scene->setPosition({320, 488});
        stage.scene().addChild(scene);
        wheel = stage.add<RouletteWheelWidget>();
        ASSERT_TRUE(wheel->setWidgetNode(scene->findDescendant("WheelNode")));
        // The sector count is given after the reset and decides where a number's pocket lies; the
        // same EuroRoulette scene is tried with 37 and with 38 pockets.
        wheel->reset();
        wheel->setSectorsCount(pockets);
    }

    // One step of 9 seconds is longer than a whole spin, which the last test finds to end between
    // 8.55 and 8.65 seconds, so the ball is at rest on return.
    void spinInOneStep(int number) {
        wheel->startSpin(number);
        kivra::director().step(9);
    }

    /// Clockwise from the first pocket.
    float ballAngle() const {
        const auto angleOf = [&](const char* name) {
            return stage.find(name)->getNodeToWorldTransform().angle();
        };
        // World angles include the turning of the parent nodes, so the difference is the ball's
        // place on the wheel however far both have turned. It is not wrapped, and callers reduce
        // it with std::remainder.
        return angleOf("ball") - angleOf("bg_roulette_wheel_2");
    }

    /// The colour of the ring of numbers outside the ball, just within the ring's rim: red, green or black.
    char colourOutsideBall() {
        const kivra::Vec2 axle = stage.find("bg_roulette_wheel_0")->getWorldBox().middle();
        const kivra::Vec2 outwards = (stage.find("ball")->getWorldBox().middle() - axle).normalized();
        const kivra::Color colour = stage.pixel(axle + outwards * 154);
        return colour.r > 120 ? 'r' : colour.g > 100 ? 'g' : 'b';
    }

    test::Stage stage;
    RouletteWheelWidget* wheel = nullptr;
};

TEST_F(Wheel, OnTheDoubleZeroWheelTheBallFindsEveryPocketHoweverLongTheSession) {
    constexpr int kOrder[] = {0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                              37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
    load("EuroRoulette", 38);
    for (int round = 0; round < 2000; ++round) {
        // 11 and 38 share no factor, so 38 rounds in a row visit 38 different pockets: positions
        // 0, 11, 22, 33, then 44 - 38 = 6.
        const int position = round * 11 % 38;
        spinInOneStep(kOrder[position]);
        // A pocket is 360 / 38, about 9.47 degrees wide, so half a degree cannot hide a
        // neighbouring pocket. The remainder makes 359.9 count as -0.1.
        ASSERT_NEAR(std::remainder(ballAngle() - position * 360.0 / 38, 360), 0, 0.5) << "round " << round;
    }
}

TEST_F(Wheel, ThePocketUnderTheBallIsPaintedInItsNumbersColour) {
    const std::pair<std::string, std::string> coloursByNumber[] = {
        {"Roulette", "grbrbrbrbrbrb"}, {"EuroRoulette", "grbrbrbrbrbbrbrbrbrrbrbrbrbrbbrbrbrbr"}};
    for (const auto& [app, expected] : coloursByNumber) {
        // Both apps' scenes use the same node names, so the old scene has to go before the helpers
        // look nodes up by name.
        stage.scene().removeAllChildren();
        load(app, static_cast<int>(expected.size()));
        std::string painted;
        for (int number = 0; number < std::ssize(expected); ++number) {
            wheel->showBallWinning(number);
            painted += colourOutsideBall();
        }
        EXPECT_EQ(painted, expected);
    }
}

TEST_F(Wheel, ASecondSpinDuringTheFirstIsIgnored) {
    load("Roulette", 13);
    int completions = 0;
    const auto listener = kivra::events().onCustom(event::kSpinComplete, 1, [&] { ++completions; });
    wheel->startSpin(5);
    stage.runSeconds(8.55f);
    wheel->startSpin(4);
    EXPECT_EQ(completions, 0);
    stage.runSeconds(0.1f);
    EXPECT_EQ(completions, 1);
    // Nine more seconds would be enough for a second spin to end, had it been queued instead of
    // dropped.
    stage.runSeconds(9);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(std::remainder(ballAngle(), 360), 360.0 / 13, 0.1);
}

}  // namespace
}  // namespace roulette_app
