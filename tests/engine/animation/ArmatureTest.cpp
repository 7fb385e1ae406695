#include "engine/animation/Armature.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

using enum MovementEvent;
using testing::ElementsAre;

constexpr std::string_view kCard = R"({
  "name": "Card",
  "bones": [{"name": "hand"}, {"name": "card", "parent": "hand", "displays": ["back", "face"]}],
  "animations": {
    "deal": {"frames": 60, "tracks": {
      "hand": [{"frame": 0, "y": 10}],
      "card": [{"frame": 0}, {"frame": 40, "x": 80, "display": 1, "ease": "in"}, {"frame": 60, "y": 40}]}},
    "wait": {"frames": 30, "loop": true, "tracks": {}}}})";

class Armatures : public testing::Test {
protected:
    Armatures() {
        spriteFrames().add(plainFrame(10, 10, kRed, "back"));
        spriteFrames().add(plainFrame(10, 10, kGreen, "face"));
        armatures().addFile(stage.writeFile("Card.ExportJson", kCard));
        card = stage.add<Armature>("Card");
        card->setPosition({10, 10});
        card->setMovementCallback([this](MovementEvent event) { heard.push_back(event); });
    }

    static Vec2 placeOf(Color color) { return boxOf(director().capture(), color).middle(); }

    test::Stage stage{{120, 100}};
    Armature* card = nullptr;
    std::vector<MovementEvent> heard;
};

TEST_F(Armatures, BonesMoveBetweenTheirKeysAndChangeTheirPictureAtAKey) {
    card->play("deal");
    stage.runFrames(20);
    EXPECT_EQ(placeOf(kRed), (Vec2{50, 20}));
    stage.runFrames(30);
    EXPECT_EQ(placeOf(kGreen), (Vec2{90, 30}));

    card->replaceFrame("face", plainFrame(10, 10, kBlue));
    stage.runFrames(30);
    EXPECT_EQ(placeOf(kBlue), (Vec2{90, 60}));
    EXPECT_THAT(heard, ElementsAre(Start, Complete));
}

TEST_F(Armatures, TheSpeedScaleShortensAnAnimationAndALoopReportsEveryPass) {
    card->setSpeedScale(4);
    card->play("wait");
    stage.runFrames(14);
    EXPECT_THAT(heard, ElementsAre(Start, LoopComplete));
    stage.runFrames(1);
    EXPECT_THAT(heard, ElementsAre(Start, LoopComplete, LoopComplete));
}

TEST_F(Armatures, AFrameCallbackCanHoldTheAnimationEvenAfterAFrameThatOvershotItsEnd) {
    card->setFrameCallback([this](int frame) {
        if (frame > 25) card->gotoAndPause(26);
    });
    card->play("deal");
    director().step(5);
    stage.runSeconds(2);
    EXPECT_EQ(card->getCurrentFrameIndex(), 26);
    EXPECT_THAT(heard, ElementsAre(Start));

    card->setFrameCallback({});
    card->resume();
    stage.runFrames(34);
    EXPECT_THAT(heard, ElementsAre(Start, Complete));
}

TEST_F(Armatures, ACompletionCallbackMayReplaceItselfAndRemoveTheArmature) {
    card->play("deal");
    card->setMovementCallback([this, padding = std::string(40, ' ')](MovementEvent) {
        card->setMovementCallback({});
        card->stop();
        card->removeFromParent();
        EXPECT_EQ(padding.back(), ' ');
    });
    stage.runSeconds(2);
    EXPECT_EQ(stage.scene().getChildrenCount(), 0U);
}

TEST_F(Armatures, ABrokenFileIsRefusedWithItsNameAndThePlaceOfTheFault) {
    const struct {
        std::string_view sound, broken, place;
    } cases[] = {
        {R"("Card",)", R"("Card")", "line 3"},
        {R"("parent": "hand")", R"("parent": "card")", "bones/1"},
        {R"("face"])", "7]", "bones/1/displays/1"},
        {R"("frames": 30)", R"("frames": 0)", "animations/wait"},
        {R"("hand": [)", R"("foot": [)", "deal/tracks/foot"},
        {R"("x": 80)", R"("x": [])", "deal/tracks/card/1"},
        {R"("frame": 60)", R"("frame": 40)", "deal/tracks/card/2"},
    };
    armatures().clear();
    for (const auto& each : cases) {
        const std::string text =
            std::string(kCard).replace(kCard.find(each.sound), each.sound.size(), each.broken);
        EXPECT_FALSE(armatures().addFile(stage.writeFile("Bad.ExportJson", text)));
        EXPECT_THAT(stage.logLines().back(), testing::HasSubstr(std::string(each.place)));
    }
    EXPECT_EQ(stage.countLogged("Bad.ExportJson"), static_cast<int>(std::size(cases)));
    EXPECT_EQ(create<Armature>("Card"), nullptr);
    EXPECT_FALSE(card->play("shuffle"));
}

}  // namespace
}  // namespace kivra
