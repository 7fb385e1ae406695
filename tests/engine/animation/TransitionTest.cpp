#include <set>

#include "engine/actions/Actions.h"
#include "engine/animation/Transition.h"
#include "engine/events/EventDispatcher.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

class Transitions : public testing::Test {
protected:
    static Ptr<Scene> sceneOf(Color color) {
        auto* scene = create<Scene>();
        addSquare(*scene, color, {40, 40})->setScale(2);
        return scene;
    }

    void begin(TransitionStyle style) {
        director().runScene(red);
        stage.runFrames();
        director().runScene(create<Transition>(style, 1.f, green));
        stage.runFrames();
    }

    test::Stage stage{{80, 80}};
    Ptr<Scene> red = sceneOf(kRed);
    Ptr<Scene> green = sceneOf(kGreen);
};

TEST_F(Transitions, EveryStyleLeadsFromTheOldSceneToTheNewInAWayOfItsOwn) {
    std::set<std::string> looks;
    for (int style = 0; style <= static_cast<int>(TransitionStyle::FadeDown); ++style) {
        SCOPED_TRACE(style);
        const auto showsOnly = [](Color color) {
            return director().capture().pixels == Image::filled(80, 80, color).pixels;
        };
        begin(static_cast<TransitionStyle>(style));
        EXPECT_TRUE(showsOnly(kRed));

        stage.runFrames(20);
        const Image underWay = director().capture();
        looks.emplace(reinterpret_cast<const char*>(underWay.pixels.data()),
                      underWay.pitch() * underWay.height);

        stage.runFrames(40);
        EXPECT_EQ(&stage.scene(), green);
        EXPECT_FALSE(red->isRunning());
        EXPECT_TRUE(showsOnly(kGreen));
    }
    // Plain scenes look alike whether the old one is covered or pushed out.
    EXPECT_EQ(looks.size(), 26U - 4);
}

TEST_F(Transitions, TheNewSceneShowsFirstOnTheSideThatTheStyleNames) {
    using enum TransitionStyle;
    const std::pair<TransitionStyle, Vec2> cases[] = {
        {MoveInL, {-1, 0}},  {MoveInR, {1, 0}},  {MoveInT, {0, 1}},  {MoveInB, {0, -1}},
        {SlideInL, {-1, 0}}, {SlideInR, {1, 0}}, {SlideInT, {0, 1}}, {SlideInB, {0, -1}},
        {FadeTR, {-1, -1}},  {FadeBL, {1, 1}},   {FadeUp, {0, -1}},  {FadeDown, {0, 1}},
    };
    for (const auto& [style, side] : cases) {
        begin(style);
        stage.runFrames(25);
        EXPECT_EQ(stage.pixel(Vec2{40, 40} + side * 37), kGreen) << static_cast<int>(style);
        EXPECT_EQ(stage.pixel(Vec2{40, 40} - side * 37), kRed) << static_cast<int>(style);
    }
}

TEST_F(Transitions, ASlidePushesTheOldSceneOutAndAMoveLeavesItWhereItIs) {
    addSquare(*red, kBlue, {40, 40})->setScale(0.25f);
    for (const auto& [style, moved] :
         {std::pair(TransitionStyle::MoveInL, false), {TransitionStyle::SlideInL, true}}) {
        begin(style);
        stage.runFrames(6);
        EXPECT_EQ(boxOf(director().capture(), kBlue).minX() > 35, moved);
    }
}

TEST_F(Transitions, BothScenesRunMeanwhileButNeitherIsTouched) {
    int touches = 0;
    const auto count = [&](const Touch&) { return ++touches ? TouchClaim::Share : TouchClaim::Ignore; };
    for (Scene* scene : {red.get(), green.get()}) scene->keep(events().onTouch(scene, {count}));

    begin(TransitionStyle::Fade);
    stage.tapAt({40, 40});
    EXPECT_TRUE(red->isRunning() && green->isRunning());
    EXPECT_EQ(touches, 0);

    stage.runSeconds(1);
    stage.tapAt({40, 40});
    EXPECT_EQ(touches, 1);
}

TEST_F(Transitions, AnInterruptedOneLeavesOnlyTheLastSceneOnStageWithItsActions) {
    red->runAction(actions::delay(100), 1);
    begin(TransitionStyle::FlipX);
    stage.runFrames(59);
    director().runScene(create<Transition>(TransitionStyle::Fade, 1.f, red));
    stage.runSeconds(3);

    EXPECT_EQ(&stage.scene(), red);
    EXPECT_TRUE(red->isRunning() && red->isActionRunning(1));
    EXPECT_FALSE(green->isRunning());
}

}  // namespace
}  // namespace kivra
