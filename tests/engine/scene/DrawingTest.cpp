/*
 * Draws small scenes of plain coloured shapes and checks what reaches the screen. Most tests
 * compare the box around all pixels of one colour with a box worked out by hand; others look at
 * single pixels, count the batches of the last drawing or ask whether a redraw took place.
 * Coordinates start at the lower left of a stage of 200 by 160. Since capture draws the scene as
 * it stands, a test can change a node and look again without running a frame.
 */
#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

class Drawing : public testing::Test {
protected:
    Rect drawn(Color color) { return boxOf(director().capture(), color); }

    /// Red above, blue below.
    static SpriteFrame flag() {
        Image image = Image::filled(40, 40, kBlue);
        // Pixel rows run from the top down, so the first 20 of 40 rows are the upper half.
        std::fill_n(image.pixels.begin(), 40 * 20, kRed);
        return SpriteFrame::of(Texture::fromImage(image));
    }

    test::Stage stage{{200, 160}};
    // Must stay below stage, because members are initialised in the order they are declared.
    Scene& scene = stage.scene();
};

TEST_F(Drawing, AChildIsPlacedFromItsParentsLowerLeftCornerByItsOwnAnchor) {
    Sprite* parent = addSquare(scene, kRed, {100, 50});
    EXPECT_EQ(drawn(kRed), (Rect{{80, 30}, {40, 40}}));

    Sprite* child = addSquare(*parent, kGreen, {0, 40});
    child->setAnchorPoint({1, 0});
    // The parent's lower left corner is {80, 30}, so the child's position falls on {80, 70}. Its
    // anchor is its lower right corner, which puts the box 40 further left.
    EXPECT_EQ(drawn(kGreen), (Rect{{40, 70}, {40, 40}}));

    parent->setScale(0.5f);
    // The parent shrinks about its middle and its corner moves to {90, 40}. The child's offset
    // halves too, giving {90, 60}, less a width of 20.
    EXPECT_EQ(drawn(kGreen), (Rect{{70, 60}, {20, 20}}));
    EXPECT_EQ(child->getWorldBox(), drawn(kGreen));
}

TEST_F(Drawing, ALayerIsPlacedByItsCornerAndScaledAboutItsMiddle) {
    auto* layer = stage.add<Layer>();
    addSquare(*layer, kRed, {20, 20});
    layer->setPosition({10, 0});
    EXPECT_EQ(drawn(kRed), (Rect{{10, 0}, {40, 40}}));

    layer->setScale(0.5f);
    // The layer is as large as the stage, so its middle is at {110, 80}. The square's corner at
    // {10, 0} moves halfway towards it, to {60, 40}.
    EXPECT_EQ(drawn(kRed), (Rect{{60, 40}, {20, 20}}));
}

TEST_F(Drawing, PicturesAreUprightAndTurnClockwise) {
    auto* sprite = stage.add<Sprite>(flag());
    sprite->setPosition({100, 80});
    EXPECT_EQ(drawn(kRed), (Rect{{80, 80}, {40, 20}}));

    sprite->setRotation(90);
    // A clockwise quarter turn takes the red upper half to the right.
    EXPECT_EQ(drawn(kRed), (Rect{{100, 60}, {20, 40}}));
    EXPECT_NEAR(sprite->getNodeToWorldTransform().angle(), 90, 0.01);
}

TEST_F(Drawing, ChildrenDrawByZOrderThenAgeAndThoseBelowZeroBeforeTheirParent) {
    Sprite* parent = addSquare(scene, kRed, {50, 50});
    addSquare(*parent, kWhite, {20, 20}, -1);
    EXPECT_EQ(stage.pixel({50, 50}), kRed);

    Sprite* older = addSquare(*parent, kGreen, {20, 20}, 2);
    addSquare(*parent, kBlue, {20, 20}, 1);
    EXPECT_EQ(stage.pixel({50, 50}), kGreen);

    // With equal z-orders the younger blue square is drawn later and covers the older green one.
    older->setLocalZOrder(1);
    EXPECT_EQ(stage.pixel({50, 50}), kBlue);

    // The global order comes before the tree: the parent is now drawn after its children, which do
    // not inherit the value.
    parent->setGlobalZOrder(1);
    EXPECT_EQ(stage.pixel({50, 50}), kRed);
}

TEST_F(Drawing, BatchingKeepsOverlapsInOrderAndMergesTheRest) {
    const SpriteFrame frames[] = {plainFrame(20, 20, kRed), plainFrame(10, 10, kGreen)};
    // The pairs lie apart and only the two squares within a pair overlap. All reds can therefore
    // go into one batch and all greens into a second, although they were added in turn.
    for (const float x : {20.f, 80.f, 140.f}) {
        stage.add<Sprite>(frames[0])->setPosition({x, 20});
        stage.add<Sprite>(frames[1])->setPosition({x, 20});
    }
    EXPECT_EQ(stage.pixel({140, 20}), kGreen);
    // Reads the list left by the drawing that the pixel check caused, so the order of these two
    // lines matters.
    EXPECT_EQ(director().getDrawList().getBatches().size(), 2U);

    // This red lies over a green, so joining the first batch would hide it.
    stage.add<Sprite>(frames[0])->setPosition({140, 20});
    EXPECT_EQ(stage.pixel({140, 20}), kRed);
}

TEST_F(Drawing, AGrowingClipCutsOnlyWhatPassesItsEdgeAndSoCostsNoDrawCallForTheRest) {
    // Cells along the top edge of a clipped list in a pop-up, the first of them passing its left edge.
    auto* panel = stage.add<Node>();
    panel->setPosition({13.4f, 7.7f});
    auto* list = create<Node>();
    list->setPosition({11.3f, 5.9f});
    list->setContentSize({143.3f, 103.1f});
    list->setClippingEnabled(true);
    panel->addChild(list);
    const SpriteFrame frame = plainFrame(10, 10, kRed);
    for (int cell = 0; cell < 5; ++cell) {
        auto* sprite = create<Sprite>(frame);
        sprite->setAnchorPoint(kAnchorBottomLeft);
        sprite->setScale(2.75f, 2.41f);
        // The cells are 24.1 high, so their tops touch the list's edge exactly at 79 + 24.1 =
        // 103.1, where rounding could take them for cut. The last ends at 114.4 + 27.5 = 141.9,
        // inside 143.3, and only the first sticks out, by 4 on the left.
        sprite->setPosition({cell * 28.6f - (cell == 0 ? 4 : 0), 79});
        list->addChild(sprite);
    }

    for (int frameOfGrowth = 0; frameOfGrowth <= 30; ++frameOfGrowth) {
        const float scale = 0.5f + frameOfGrowth / 60.f;
        panel->setScale(scale);
        director().capture();
        // One batch for the cell that is really cut and one for the other four, at every scale
        // from 0.5 to 1.
        EXPECT_EQ(director().getDrawList().getBatches().size(), 2U) << "at scale " << scale;
    }
    // The first cell still ends at the list's left edge.
    EXPECT_EQ(drawn(kRed), (Rect{{25, 93}, {142, 24}}));
}

TEST_F(Drawing, NestedClipsCutDescendantsForTheEyeAndForTheFinger) {
    Node* parent = &scene;
    for (const Rect& window : {Rect{{50, 20}, {30, 100}}, Rect{{-40, 20}, {100, 25}}}) {
        auto* clip = create<Node>();
        clip->setPosition(window.origin);
        clip->setContentSize(window.size);
        clip->setClippingEnabled(true);
        // Hangs the new clip under the previous parent and makes it the parent for the next round,
        // so the second window is placed inside the first.
        std::exchange(parent, clip)->addChild(clip);
    }
    Sprite* inside = addSquare(*parent, kRed, {50, 10});
    inside->setScale(5);
    addSquare(scene, kGreen, {150, 100});

    // The second window covers x 10 to 110 and y 40 to 65 on stage, the first x 50 to 80 and y 20
    // to 120. What they share is 30 by 25 from {50, 40}.
    EXPECT_EQ(drawn(kRed), (Rect{{50, 40}, {30, 25}}));
    // Added after the clipped nodes but outside them, so it shows whether clipping ends with its
    // subtree.
    EXPECT_EQ(drawn(kGreen), (Rect{{130, 80}, {40, 40}}));
    EXPECT_TRUE(inside->containsWorldPoint({60, 50}));
    // This point is within the sprite and the inner window, but left of the outer one.
    EXPECT_FALSE(inside->containsWorldPoint({45, 50}));
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAtAnySizeAndDensity) {
    Image image = Image::filled(40, 40, kRed);
    image.density = 2;
    // Green takes rows 4 to 27 and columns 8 to 23. At two pixels a point that leaves red borders
    // of 4 left, 8 right, 2 above and 6 below.
    for (int row = 4; row < 28; ++row) std::fill_n(image.pixels.begin() + row * 40 + 8, 16, kGreen);
    auto* panel = stage.add<NineSliceSprite>(SpriteFrame::of(Texture::fromImage(image)));
    EXPECT_EQ(panel->getContentSize(), (Size{20, 20}));

    panel->setAnchorPoint(kAnchorBottomLeft);
    panel->setCapInsets({{6, 4}, {4, 8}});
    panel->setContentSize({150, 100});
    EXPECT_EQ(drawn(kRed), (Rect{{0, 0}, {150, 100}}));
    // The borders keep their size in points: 150 - 4 - 8 = 138 and 100 - 2 - 6 = 92.
    EXPECT_EQ(drawn(kGreen), (Rect{{4, 6}, {138, 92}}));
}

TEST_F(Drawing, ColourAndOpacityReachChildrenOnlyWhenTheyCascade) {
    auto* parent = stage.add<Node>();
    addSquare(*parent, kWhite, {50, 50});
    parent->setColor({255, 128, 0});
    parent->setOpacity(128);
    EXPECT_EQ(stage.pixel({50, 50}), kWhite);

    parent->setCascadeColorEnabled(true);
    EXPECT_THAT(stage.pixel({50, 50}), LooksLike(Color{255, 128, 0}));
    parent->setCascadeOpacityEnabled(true);
    // Half opacity over the black ground halves each channel.
    EXPECT_THAT(stage.pixel({50, 50}), LooksLike(Color{128, 64, 0}));
}

TEST_F(Drawing, AnEnlargedEdgeHasNoDarkFringe) {
    addSquare(scene, kWhite, {100, 80})->setScale(5);
    Image image = Image::filled(2, 1, kTransparent);
    image.pixels[0] = kWhite;
    auto* edge = stage.add<Sprite>(SpriteFrame::of(Texture::fromImage(image)));
    edge->setPosition({100, 80});
    edge->setScale(40);
    // The point lies on the border between the white and the clear pixel, where filtering mixes
    // both equally. Over white it stays white only if the clear pixel's own colour adds nothing.
    EXPECT_THAT(stage.pixel({100, 80}), LooksLike(kWhite));
}

TEST_F(Drawing, ADrawNodeDrawsInItsOwnSpace) {
    auto* shapes = stage.add<DrawNode>();
    shapes->setPosition({10, 20});
    shapes->drawLine({0, 0}, {50, 0}, kRed, 2);
    shapes->drawSolidRect({{0, 30}, {5, 6}}, kGreen);
    // A line of width 2 reaches 1 to either side of its path, hence y 19 to 21.
    EXPECT_EQ(drawn(kRed), (Rect{{10, 19}, {50, 2}}));
    EXPECT_EQ(drawn(kGreen), (Rect{{10, 50}, {5, 6}}));
}

TEST_F(Drawing, ARenderedTextureIsUprightAndClearWhereNothingWasDrawn) {
    auto* source = create<Sprite>(flag());
    source->setPosition({20, 20});
    addSquare(scene, kGreen, {100, 80})->setScale(5);
    // The source never joins the stage and fills only the left 40 of the 60 points. The sprite's
    // box starts at {70, 60}, so red is expected from {70, 80} and the green behind shows through
    // on the right.
    stage.add<Sprite>(SpriteFrame::of(renderToTexture(*source, {60, 40})))->setPosition({100, 80});

    EXPECT_EQ(drawn(kRed), (Rect{{70, 80}, {40, 20}}));
    EXPECT_EQ(stage.pixel({120, 80}), kGreen);
}

TEST_F(Drawing, ADensePictureGainsAHalfSizeCopyOnlyWhenDrawnSmallAndStaysSmooth) {
    Image thinLines = Image::filled(64, 64, kBlack);
    thinLines.density = 2;
    for (size_t pixel = 0; pixel < thinLines.pixels.size(); pixel += 4) thinLines.pixels[pixel] = kWhite;
    const Ptr<Texture> texture = Texture::fromImage(thinLines);
    // Taken once the texture exists, so any growth at the first drawing would be the extra copy.
    const size_t bytes = Texture::totalBytes();
    Sprite* sprite = stage.add<Sprite>(SpriteFrame::of(texture));
    sprite->setPosition({100, 80});
    director().drawIfChanged();
    EXPECT_EQ(Texture::totalBytes(), bytes);

    sprite->setScale(0.5f);
    // At half size four pixels of the picture fall on each point across, one of them white, so an
    // even blend gives a quarter of 255. Skipping pixels would give black or white instead.
    EXPECT_NEAR(stage.pixel({100, 80}).r, 255 / 4, 4);
}

TEST_F(Drawing, ATextureShowsRawPixelsAsSoonAsItIsUpdated) {
    const Ptr<Texture> page = Texture::blank(2, 1, 1, Texture::Format::Bgra);
    stage.add<Sprite>(SpriteFrame::of(page))->setScale(50);
    // Uses up the change made by adding the sprite; what drawIfChanged reports next comes from the
    // update alone.
    director().drawIfChanged();

    const uint8_t bgra[] = {0, 0, 255, 255, 0, 0, 255, 255};
    page->update(bgra, sizeof bgra);
    EXPECT_TRUE(director().drawIfChanged());
    EXPECT_EQ(stage.pixel({10, 10}), kRed);
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenWhatIsShownHasChanged) {
    Sprite* sprite = addSquare(scene, kRed, {50, 50});
    auto* label = stage.add<Label>("11");
    // The entries run in order on the same sprite and build on each other: the rotation starts
    // while the sprite is hidden and must not cause a drawing, though it runs.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[&] {
             sprite->setPosition({50, 50});
         },
         false},
        {[&] { sprite->runAction(actions::delay(1)); }, false},
        {[&] { sprite->setRotation(3); }, true},
        {[&] { sprite->setOpacity(3); }, true},
        {[&] { label->setString("22"); }, true},
        {[&] { sprite->setVisible(false); }, true},
        {[&] { sprite->runAction(actions::rotateBy(1, 90)); }, false},
        {[&] { sprite->setVisible(true); }, true},
        {[&] { sprite->removeFromParent(); }, true},
    };
    // Draws the starting scene, so that the first entry is compared with something already shown.
    director().drawIfChanged();
    for (const auto& change : changes) {
        change.first();
        stage.runFrames();
        EXPECT_EQ(director().drawIfChanged(), change.second) << "change " << &change - changes;
    }
}

}  // namespace
}  // namespace kivra
