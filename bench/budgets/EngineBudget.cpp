// The engine alone, on a crowd of sprites and labels that cross each other over a backdrop.
#include <random>

#include "bench/Budget.h"
#include "bench/Frames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

namespace {

using namespace kivra;

constexpr int kCrowd = 300;
constexpr int kSecondsMoving = 5;

SpriteFrame squareOf(int pixels, Color color) {
    return SpriteFrame::of(Texture::fromImage(Image::filled(pixels, pixels, color)));
}

void addCrowd(test::Stage& stage) {
    const Size screen = stage.scene().getContentSize();
    // Added before the crowd, which is to cross over it.
    auto* backdrop = stage.add<Sprite>(squareOf(1024, {10, 90, 50}));
    backdrop->setPosition(screen.middle());

    // Keeps its default seed, so each run lays out the same crowd and its times can be compared
    // with another's.
    std::minstd_rand random;
    std::uniform_real_distribution<float> fraction;
    const auto anywhere = [&] { return screen.at({fraction(random), fraction(random)}); };
    const SpriteFrame chip = squareOf(48, kRed.withAlpha(200));
    for (int index = 0; index < kCrowd; ++index) {
        // Every third node is a label, which makes 100 labels and 200 sprites. The labels differ
        // in their text, reading 0, 75, 150 and so on, while the sprites share one texture.
        Node* node = index % 3 == 0 ? stage.add<Label>(std::to_string(index * 25))
                                    : static_cast<Node*>(stage.add<Sprite>(chip));
        node->setPosition(anywhere());
        node->runAction(actions::moveTo(kSecondsMoving, anywhere()));
        node->runAction(actions::rotateBy(kSecondsMoving, 360));
    }
}

const bench::Budget budget("engine", [](bench::Report& report) {
    test::Stage stage;
    addCrowd(stage);
    bench::FrameMeter meter;
    // These 300 frames match the length of the actions at sixty frames a second, so the crowd is
    // due to have arrived when the rest is measured.
    for (int frame = 0; frame < kSecondsMoving * 60; ++frame) meter.runFrame();
    meter.report(report, "300 moving sprites and labels");
    bench::reportRest(report, "the same at rest");
});

}  // namespace
