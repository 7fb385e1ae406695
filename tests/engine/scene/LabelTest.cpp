/*
 * Checks text by what it looks like: captures of one label are compared with each other, or the
 * box around its white ink is held against the label's box. No pictures are stored, so a reference
 * is always another capture from the same run. The fixture's label sits in the middle of the stage
 * with letters of size 40, and each test changes it in place and captures again.
 */
#include "engine/scene/Label.h"
#include "tests/engine/Pictures.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

class Labels : public testing::Test {
protected:
    Labels() { label->setPosition({150, 100}); }

    Image picture(const std::string& text) {
        label->setString(text);
        return director().capture();
    }
    Rect ink() { return boxOf(director().capture(), kWhite); }

    test::Stage stage{{300, 200}};
    Label* label = stage.add<Label>("", "", 40);
};

TEST_F(Labels, LatinGreekAndCyrillicHaveLettersOfTheirOwnInsideTheBox) {
    const Image missing = picture("\U000F0000\U000F0000\U000F0000");
    for (const char* text : {"Şğå", "Ωψλ", "Жщя"}) {
        EXPECT_FALSE(picture(text).pixels == missing.pixels) << text;
        const Rect box = label->getWorldBox();
        // Cutting the ink to the box must change nothing, meaning that no letter reaches outside.
        EXPECT_EQ(ink().intersection(box), ink()) << text;
        EXPECT_GT(ink().size.width, box.size.width - 8) << text;
    }
    // The same shape in all three alphabets.
    EXPECT_TRUE(picture("H").pixels == picture("Η").pixels);
    EXPECT_TRUE(picture("H").pixels == picture("Н").pixels);
}

TEST_F(Labels, TextIsAlignedInItsBox) {
    label->setString("H");
    // Centred on {150, 100}, the box covers x 50 to 250 and y 20 to 180. The first two checks rely
    // on left and top being the defaults.
    label->setDimensions({200, 160});
    EXPECT_NEAR(ink().minX(), 50, 4);
    EXPECT_NEAR(ink().maxY(), 172, 4);

    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setVerticalAlignment(TextVAlignment::Center);
    EXPECT_LT((ink().middle() - Vec2{150, 100}).length(), 2);

    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    EXPECT_NEAR(ink().maxX(), 250, 4);
    EXPECT_NEAR(ink().minY(), 30, 4);
}

TEST_F(Labels, LinesBreakAtBlanksHyphensAndLineFeedsAndLastInsideAWord) {
    label->setString("mmm");
    const Size word = label->getContentSize();
    // Wide enough for one word and a hyphen, but not for two words. The height of 0 leaves the
    // height to the number of lines.
    label->setDimensions({word.width * 1.3f, 0});

    // Seven letters break as 3, 3 and 1, a double blank adds no line of its own, and the empty
    // line between two line feeds counts. The last text is not valid UTF-8 and still has to give a
    // line.
    const std::pair<const char*, int> cases[] = {
        {"", 0},           {"mmm", 1},     {"mmm mmm  mmm", 3}, {"mm-mmm-mmm", 3},
        {"m\r\n\r\nm", 3}, {"mmmmmmm", 3}, {"\xFF\xE2\x82", 1}};
    for (const auto& [text, lines] : cases) {
        label->setString(text);
        EXPECT_EQ(label->getLineCount(), lines) << text;
        EXPECT_NEAR(label->getContentSize().height, word.height * static_cast<float>(lines), 0.01) << text;
        EXPECT_LE(label->getTextSize().width, label->getDimensions().width) << text;
    }
}

TEST_F(Labels, TextShrinksIntoItsBoxWithoutBreakingAWord) {
    label->setDimensions({100, 50});
    label->setShrinkToFit(true);
    label->setString("Verdoppeln");

    EXPECT_EQ(label->getLineCount(), 1);
    EXPECT_THAT(ink().size.width, testing::AllOf(testing::Gt(90), testing::Le(100)));
    // Shrinking affects only the drawing; the size that was asked for is still reported.
    EXPECT_EQ(label->getFontSize(), 40);
}

TEST_F(Labels, ScaledTextIsAsSharpAsLargeText) {
    // Counts the half-lit pixels at the edges of letters. Enlarging small letters as pictures
    // would widen those edges and raise the count well above that of text set at 40.
    const auto blurred = [](const Image& image) {
        return std::ranges::count_if(image.pixels, [](Color pixel) { return pixel.r > 30 && pixel.r < 225; });
    };
    const auto large = blurred(picture("Hit 21"));
    label->setFontSize(8);
    // 8 times 5 gives the same 40 on screen as before.
    label->setScale(5);
    EXPECT_NEAR(blurred(picture("Hit 21")), large, large / 10);
}

TEST_F(Labels, TextSurvivesAFullGlyphAtlas) {
    const Image before = picture("Ab");
    // Four large sizes of 52 letters each crowd out what was drawn earlier, so the last capture
    // must make its small letters anew or still have them intact.
    for (const float size : {250.f, 220.f, 200.f, 180.f}) {
        label->setFontSize(size);
        picture("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    }
    label->setFontSize(40);
    EXPECT_TRUE(picture("Ab").pixels == before.pixels);
}

TEST_F(Labels, AMissingOrBrokenFontIsLoggedOnceAndTheDefaultStandsIn) {
    const std::string standard = label->getFontName();
    for (const std::string& file :
         {stage.folder() + "absent.ttf", stage.writeFile("broken.ttf", "no font")}) {
        label->setFontName(file);
        EXPECT_EQ(create<Label>("text", file)->getFontName(), standard);
        // The file is named twice, by the existing label and by a new one, yet the fault is logged
        // once.
        EXPECT_EQ(stage.countLogged(file), 1);
    }
}

}  // namespace
}  // namespace kivra
