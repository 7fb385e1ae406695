// Pictures decoded on other threads before they are asked for.

#include <fmt/core.h>

#include "engine/files/Files.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

// Provides a whole picture, a translucent one, one cut off after 50 bytes, and a sheet with a
// single frame of 12 by 8.
class PrefetchThreadTest : public testing::Test {
protected:
    PrefetchThreadTest() {
        saveFlag(stage.folder() + "flag.png");
        Image::filled(40, 40, kGreen.withAlpha(100)).savePng(stage.folder() + "glass.png");
        stage.writeFile("torn.png", files::read(stage.folder() + "flag.png").substr(0, 50));
        stage.writeFile("table.plist", R"(<plist><dict><key>texture</key><string>flag.png</string>
            <key>frames</key><dict><key>chip.png</key><dict>
              <key>x</key><integer>4</integer><key>y</key><integer>4</integer>
              <key>width</key><integer>12</integer><key>height</key><integer>8</integer>
            </dict></dict></dict></plist>)");
        files::appendSearchPath(stage.folder());
    }

    /// The screen with the sprite in the middle.
    Image drawn(Sprite* sprite) {
        sprite->setPosition({50, 50});
        // Earlier sprites go first, so the capture shows this one alone. The sprite must not be
        // null.
        stage.scene().removeAllChildren();
        stage.scene().addChild(sprite);
        return director().capture();
    }

    test::Stage stage{{100, 100}};
};

TEST_F(PrefetchThreadTest, PrefetchedPicturesAreTheSameAsThoseReadWhenAskedFor) {
    stage.writeFile("torn.plist", "<plist><dict><key>texture</key>");
    spriteFrames().prefetchSheets({"table.plist", "absent.plist", "torn.plist"});
    // Takes in a broken file, a missing one and a duplicate on purpose: prefetching has to put up
    // with all three without a result to check.
    Texture::prefetch({"glass.png", "torn.png", "absent.png", "glass.png"});

    ASSERT_TRUE(spriteFrames().addSheet("table.plist"));
    EXPECT_FALSE(spriteFrames().addSheet("torn.plist"));
    EXPECT_EQ(stage.countLogged("torn.plist"), 1) << "its fault is told when it is added, and only then";
    // Centred on {50, 50}, a frame of 12 by 8 starts at 50 - 6 = 44 and 50 - 4 = 46.
    EXPECT_EQ(boxOf(drawn(Sprite::fromFrameName("chip.png")), kRed), (Rect{{44, 46}, {12, 8}}));
    const Image glass = drawn(Sprite::fromFile("glass.png"));
    // The reference is built from pixels in memory and never goes through a file, so a difference
    // in how the prefetched picture treats its alpha would show.
    const Image sameGlass = drawn(create<Sprite>(
        SpriteFrame::of(Texture::fromImage(Image::filled(40, 40, kGreen.withAlpha(100))), "glass")));
    EXPECT_EQ(glass.at(50, 50), sameGlass.at(50, 50));

    EXPECT_EQ(Sprite::fromFile("torn.png"), nullptr);
    // One line in all, although the file was both prefetched and asked for.
    EXPECT_EQ(stage.countLogged("torn.png"), 1);
    EXPECT_EQ(Texture::fromFile("glass.png"), Texture::fromFile("glass.png"));
}

TEST_F(PrefetchThreadTest, PicturesStillBeingDecodedWhenTheViewClosesAreDropped) {
    Texture::prefetch({"flag.png", "glass.png"});
    // Nothing waits for the decoding, so it may be at any stage here. Asking for the picture
    // afterwards must still work, whatever became of the earlier request.
    Texture::releaseAll();
    EXPECT_NE(Texture::fromFile("flag.png"), nullptr);
}

}  // namespace
}  // namespace kivra
