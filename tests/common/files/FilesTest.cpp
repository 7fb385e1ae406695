/*
 * Checks how files are found, loaded and stored, on real files in the stage's folder. A resource
 * loader searches the download, brand, common and, if asked, system folders in that order, and
 * loads scenes and sprite sheets from what it finds. The store keeps values in a plist file and is
 * read back through a new object, so a value only counts once it is on disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "common/files/DataPreserver.h"
#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "common/files/SystemFileManager.h"
#include "common/json/JsonObject.h"
#include "common/json/JsonValue.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrame.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

class Files : public testing::Test {
protected:
    // Gives the path only and creates nothing.
    std::string folder(const std::string& name) const { return stage.folder() + name; }

    std::unique_ptr<IResourceLoader> appLoader(bool withSystemFolders = false) const {
        return FileHelper::createResourceLoader(folder("brand"), folder("common"), folder("downloads"),
                                                withSystemFolders);
    }

    // Opens the same file as a store made with the single path app/store. A missing key leaves the
    // text empty.
    std::string stored(std::string_view key) const {
        std::string value;
        DataPreserver(folder("app"), "store").get(value, key);
        return value;
    }

    test::Stage stage;
};

// Empty parts add no slash, so \"\", a, \"\", b gives a/b. A leading slash of the first part that
// is not empty is kept.
TEST(Paths, AreJoinedByExactlyOneSlash) {
    const std::vector<std::string> cases[] = {
        {"a", "b"}, {"a/", "b"}, {"a", "/b"}, {"a/", "/b"}, {"", "a", "", "b"}};
    for (const auto& paths : cases) EXPECT_EQ(FileHelper::combinePaths(paths), "a/b");
    EXPECT_EQ(FileHelper::combinePaths("", "/b"), "/b");
}

TEST_F(Files, ADownloadWinsOverTheBrandsFileAndThatOverTheCommonAndTheSystemOnes) {
    // Runs from the weakest folder to the strongest: each new file must win over those already
    // written, so the order of this list is the expected ranking.
    for (const std::string root : {"System", "common", "brand", "downloads"}) {
        stage.writeFile(root + "/a.txt", root);
        EXPECT_EQ(appLoader(true)->getStringFromFile("a.txt"), root);
    }
    stage.writeFile("System/b.txt", "");
    EXPECT_EQ(ISystemFileManager::instance()->findSystemFile("b.txt"), folder("System/b.txt"));
    EXPECT_EQ(appLoader(false)->find("b.txt"), "");
}

// With sub paths set, the copy in common/hd is found although downloads has one at its root. The
// second argument of find brings the roots back, and without any folders it is also what lets a
// full path through.
TEST_F(Files, SubPathsTakeThePlaceOfTheRootsUnlessThoseAreAskedFor) {
    const std::string inRoot = stage.writeFile("downloads/a.txt", "");
    const std::string inSubPath = stage.writeFile("common/hd/a.txt", "");
    const auto loader = appLoader();
    loader->setPaths({"sd", "hd"});
    EXPECT_EQ(loader->find("a.txt"), inSubPath);
    EXPECT_EQ(loader->find("a.txt", true), inRoot);

    const auto withoutFolders = FileHelper::createResourceLoader("", "", "", false);
    EXPECT_EQ(withoutFolders->find(inRoot), "");
    EXPECT_EQ(withoutFolders->find(inRoot, true), inRoot);
}

TEST_F(Files, ScenesAndSheetsLoadFromTheAppsFoldersAndLeaveNoSearchPaths) {
    stage.writeFile(
        "brand/Table.csb",
        R"({"type": "Node", "name": "table", "timeline": {"table": [{"seconds": 1, "scale": 2}]}})");
    const kivra::Node* table = appLoader()->loadNode("Table.csb");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getName(), "table");
    EXPECT_TRUE(appLoader()->loadTimeline("Table.csb"));

    // The empty file is written first to obtain the path under which the picture is then saved.
    kivra::Image::filled(2, 2, kivra::kWhite).savePng(stage.writeFile("common/Chips.png", ""));
    stage.writeFile("common/Chips.plist", R"(<plist><dict><key>texture</key><string>Chips.png</string>
        <key>frames</key><dict><key>chip</key><dict>
            <key>x</key><integer>0</integer><key>width</key><integer>2</integer>
            <key>y</key><integer>0</integer><key>height</key><integer>2</integer>
        </dict></dict></dict></plist>)");
    appLoader()->addSpriteFramesWithFile("Chips.plist");
    EXPECT_TRUE(kivra::spriteFrames().get("chip").texture);
    // Search paths are shared by the whole engine, so one left behind would change later lookups
    // elsewhere.
    EXPECT_THAT(kivra::files::searchPaths(), testing::IsEmpty());
}

TEST_F(Files, WhatIsMissingIsReportedOnceAndGivesNothing) {
    EXPECT_EQ(appLoader()->loadSprite("missing.png"), nullptr);
    EXPECT_EQ(ResourceLoader().loadNode("Table.csb"), nullptr);
    EXPECT_EQ(ISystemFileManager::instance()->getSystemFile("missing.json"), "");
    for (const std::string function : {"get", "loadNode", "getSystemFile"}) {
        // The \" line:\" after the name keeps \"get\" from also counting the line of
        // getSystemFile.
        EXPECT_EQ(stage.countLogged("function:" + function + " line:"), 1) << function;
    }
}

// Values set without a key go under \"str\" for texts and \"json\" for nodes. The text holds
// markup characters, quotes and a line break, which must survive the plist unchanged.
TEST_F(Files, AStoreKeepsTextsAndNodesUntilItIsCleared) {
    struct Limits : json_wrapper::JsonObject {
        json_wrapper::JsonValue<int> max{"Max", this};
    } written, read;
    written.max = 500;
    {
        DataPreserver store(folder("app"), "store");
        EXPECT_FALSE(store.get(read));
        store.set(" <a> & \"€\"\n");
        store.set(written);
    }
    EXPECT_EQ(stored("str"), " <a> & \"€\"\n");
    EXPECT_EQ(stored("json"), R"({"Max":500})");
    EXPECT_TRUE(DataPreserver(folder("app/store")).get(read));
    EXPECT_EQ(read.max.getValue(), 500);

    DataPreserver(folder("app/store")).clear();
    EXPECT_EQ(stored("str"), "");
}

TEST_F(Files, AStoreIsReplacedWholeAndNeverWrittenInPlace) {
    const std::string file = stage.writeFile("app/store.plist", "<plist><dict><key>cut off");
    // The second link keeps the old contents reachable. Writing in place would change them too,
    // while putting a new file under the name leaves them alone. The cut-off plist must not
    // prevent the new value from being stored either.
    std::filesystem::create_hard_link(file, folder("old"));

    DataPreserver(folder("app/store")).set("new", "key");
    EXPECT_EQ(stored("key"), "new");
    EXPECT_EQ(kivra::files::read(folder("old")), "<plist><dict><key>cut off");
}

TEST_F(Files, AStoreThatCouldNotBeSavedTriesAgainWhenItGoes) {
    // A plain file named app makes it impossible to create the folder, so save fails. Once it is
    // removed, the store's destructor gets the value to disk.
    const std::string obstacle = stage.writeFile("app", "a file where the folder should be");
    {
        DataPreserver store(folder("app/store"));
        store.set("kept", "key");
        EXPECT_FALSE(store.save());
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(stored("key"), "kept");
}

}  // namespace
}  // namespace common
