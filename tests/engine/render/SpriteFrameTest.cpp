/*
 * Checks how frames are cut from sheets, how a picture's density sets its size, and how faulty
 * sheets are reported. Each test writes small plist and PNG files into the stage's folder, then
 * goes through the shared frame cache or loads a sprite straight from a file. The sheets made by
 * writeSheet describe the same single frame, chip.png, and differ only in their texture and y.
 */
#include <fmt/core.h>

#include "engine/files/Files.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

using namespace std::string_literals;

class Sheets : public testing::Test {
protected:
    Sheets() {
        saveFlag(stage.folder() + "flag.png");
        files::appendSearchPath(stage.folder());
    }

    // The y is passed as text so that a test can also write something that isn't a number.
    void writeSheet(const std::string& name, std::string_view texture, std::string_view y) const {
        stage.writeFile(name, fmt::format(R"(<plist><dict><key>texture</key><string>{}</string>
            <key>frames</key><dict><key>chip.png</key><dict>
              <key>x</key><integer>4</integer><key>y</key><integer>{}</integer>
              <key>width</key><integer>12</integer><key>height</key><integer>8</integer>
            </dict></dict></dict></plist>)",
                                          texture, y));
    }

    test::Stage stage{{100, 100}};
};

TEST_F(Sheets, AFrameIsCutFromTheTopLeftAndASpriteKeepsItWhenTheCacheIsEmptied) {
    writeSheet("table.plist", "flag.png", "4");
    ASSERT_TRUE(spriteFrames().addSheet("table.plist"));
    Sprite* chip = Sprite::fromFrameName("chip.png");
    chip->setPosition({50, 50});
    stage.scene().addChild(chip);
    // Empties the cache while the sprite is on stage. The sprite has to hold its frame itself, and
    // its texture must still be the one that fromFile hands out.
    spriteFrames().clear();

    EXPECT_EQ(boxOf(director().capture(), kRed), (Rect{{44, 46}, {12, 8}}));
    EXPECT_EQ(chip->getSpriteFrame().texture, Texture::fromFile("flag.png"));
}

TEST_F(Sheets, APictureIsMeasuredInPointsByItsOwnDensity) {
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, so another chunk can be
    // slipped in at 33.
    constexpr size_t kAfterHeader = 33;
    // The s suffix makes a std::string of the full length; a plain literal would end at its first
    // zero byte.
    const std::string twoPixelsAPoint = "\0\0\0\x09pHYs\0\0\x16\x25\0\0\x16\x25\x01\x49\x52\x24\xF0"s;
    stage.writeFile("dense.png", files::read("flag.png").insert(kAfterHeader, twoPixelsAPoint));

    EXPECT_EQ(Sprite::fromFile("flag.png")->getContentSize(), (Size{40, 40}));
    EXPECT_EQ(Sprite::fromFile("dense.png")->getContentSize(), (Size{20, 20}));
}

TEST_F(Sheets, ABadSheetGivesOneLogLineWithTheFileAtFaultAndNoFrames) {
    stage.writeFile("cut.plist", "<plist><dict>");
    stage.writeFile("torn.png", files::read("flag.png").substr(0, 50));
    writeSheet("nameless.plist", "", "0");
    writeSheet("lost.plist", "lost.png", "0");
    writeSheet("torn.plist", "torn.png", "0");
    // The frame is 8 high, so from 33 it would reach row 41 of a picture with 40.
    writeSheet("outside.plist", "flag.png", "33");
    writeSheet("wordy.plist", "flag.png", "top");

    for (const std::string name : {"absent", "cut", "nameless", "lost", "torn", "outside", "wordy"}) {
        EXPECT_FALSE(spriteFrames().addSheet(name + ".plist")) << name;
        // Stopping at ".p" matches both the plist and the png of that name, so the count is one
        // whether the line blames the sheet or its picture.
        EXPECT_EQ(stage.countLogged(name + ".p"), 1) << name;
    }
    // Five of the refused sheets describe this frame, and none may leave it behind in the cache.
    EXPECT_EQ(Sprite::fromFrameName("chip.png"), nullptr);
    EXPECT_EQ(Sprite::fromFile("torn.png"), nullptr);
}

}  // namespace
}  // namespace kivra
