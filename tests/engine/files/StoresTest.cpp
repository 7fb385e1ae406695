#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefault.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

struct StoresTest : testing::Test {
    test::Stage stage;
};

TEST_F(StoresTest, AnyStringComesBackAsItWasStored) {
    const StringDictionary stored{{"markup", "<a b=\"c\">&amp;</a>"}, {"blank", "  "},   {"empty", ""},
                                  {"lines", "a\r\nb\n\tc\x01"},       {"ключ <&>", "🎲"}, {"", "no key"}};
    const auto path = stage.folder() + "new/folder/store.plist";
    ASSERT_TRUE(writeStringDictionary(path, stored));
    EXPECT_EQ(readStringDictionary(path), stored);
}

TEST_F(StoresTest, ABrokenListIsRefusedInOneLineWithItsName) {
    EXPECT_FALSE(PropertyList::read(stage.writeFile("torn.plist", "<plist>\n<dict>\n<key>a</dict>")));
    EXPECT_FALSE(PropertyList::read(stage.writeFile("other.plist", "<html/>")));
    EXPECT_FALSE(PropertyList::read("missing.plist"));
    for (const char* line : {"torn.plist: line 3", "other.plist", "missing.plist"}) {
        EXPECT_EQ(stage.countLogged(line), 1) << line;
    }
}

TEST_F(StoresTest, EndlessNestingDoesNotOverflowTheStack) {
    std::string opening, closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<dict><key>k</key>";
        closing += "</dict>";
    }
    EXPECT_TRUE(
        PropertyList::read(stage.writeFile("deep.plist", "<plist>" + opening + closing + "</plist>")));
}

TEST_F(StoresTest, ASettingIsOnDiskAsSoonAsItIsSet) {
    EXPECT_TRUE(user_default::getBool("SoundMuted", true));
    user_default::setBool("SoundMuted", false);
    user_default::setString("History", "0 32 15");

    stage.writeFile("restarted/UserDefault.plist", files::read(stage.folder() + "UserDefault.plist"));
    files::setWritableFolder(stage.folder() + "restarted");
    EXPECT_FALSE(user_default::getBool("SoundMuted", true));
    EXPECT_EQ(user_default::getString("History"), "0 32 15");
}

TEST_F(StoresTest, BrokenSettingsGiveTheDefaultsAndOneLine) {
    stage.writeFile("UserDefault.plist", "<plist><di");
    EXPECT_EQ(user_default::getString("History", "none"), "none");
    EXPECT_FALSE(user_default::getBool("SoundMuted"));
    EXPECT_EQ(stage.countLogged("UserDefault.plist"), 1);
}

}  // namespace
}  // namespace kivra
