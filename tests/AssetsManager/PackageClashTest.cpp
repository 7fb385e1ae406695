// Versions whose entries are sound one by one but clash: with the updater's own files, with each other, and
// with the archives of earlier versions.

#include <fmt/format.h>

#include <csignal>
#include <filesystem>

#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"
#include "tests/support/ChildProcess.h"

namespace assets_manager {
namespace {

using enum EventCode;
using testing::UnorderedElementsAre;
namespace files = ::kivra::files;

class PackageClashTest : public UpdateFixture {
protected:
    /// What the engine finds under that name, or "none".
    static std::string found(const std::string& name) {
        const std::string path = files::find(name);
        return path.empty() ? "none" : files::read(path);
    }

    /// What the update installed, but for the updater's own files.
    Files made() {
        Files made = stored();
        made.erase("project.manifest.temp");
        made.erase("project.updating");
        return made;
    }
};

TEST_F(PackageClashTest, TheUpdatersOwnNamesFailAsAssetsAndAsArchiveEntries) {
    server.offer("2", {{"project.manifest/x", "X"},
                       {"version.manifest/y", "Y"},
                       {"project.updating", "journal"},
                       {"fine", "F"},
                       {"own.zip", zipOf({{"project.manifest.temp", "{}"}, {"z", "Z"}})}});
    EXPECT_EQ(update(), UpdateFailed);
    EXPECT_THAT(assetsWith(AssetFailed),
                UnorderedElementsAre("project.manifest/x", "version.manifest/y", "project.updating"));
    EXPECT_THAT(assetsWith(DecompressFailed), UnorderedElementsAre("own.zip"));
    EXPECT_EQ(made(), (Files{{"fine", "F"}}));

    // The next start must not take the remains of that try for an installed version.
    server.offer("3", {{"fine", "F"}});
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_TRUE(std::filesystem::is_regular_file(storage() + "project.manifest"));
    EXPECT_EQ(stored(), (Files{{"fine", "F"}}));
}

TEST_F(PackageClashTest, KeysThatNameOneFileMustAgreeOnItsDigest) {
    const std::string digestOfB = test::md5Of("B");
    const struct {
        std::string first, second;
        bool installed;
    } cases[] = {
        {R"({})", fmt::format(R"({{"md5": "{}"}})", digestOfB), false},
        {R"({"md5": "4ff2d1f4b2c5c4c5ecbbd3a5b5b0b4c9"})", fmt::format(R"({{"md5": "{}"}})", digestOfB),
         false},
        {fmt::format(R"({{"md5": "{}"}})", digestOfB), fmt::format(R"({{"md5": "{}"}})", digestOfB), true},
    };
    int version = 2;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        // The server's bytes match neither key when the two disagree.
        server.offer(std::to_string(version++), {{"b", each.installed ? "B" : "not B"}},
                     fmt::format(R"("assets": {{"./b": {}, "b": {}}},)", each.first, each.second));
        EXPECT_EQ(update(), each.installed ? UpdateFinished : UpdateFailed);
        if (!each.installed) EXPECT_THAT(assetsWith(AssetFailed), UnorderedElementsAre("./b", "b"));
        EXPECT_EQ(made().contains("b"), each.installed);
    }
}

TEST_F(PackageClashTest, AnArchiveNeverReplacesAListedFile) {
    const Files archived{{"cfg", "old"}, {"cfg/under", "U"}, {"other", "O"}};
    server.offer("2", {{"cfg", "new"}, {"pack.zip", zipOf(archived)}});
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), (Files{{"cfg", "new"}, {"other", "O"}}));

    server.offer("3", {{"cfg", "new"}, {"pack.zip", zipOf(archived)}, {"more", "M"}});
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), (Files{{"cfg", "new"}, {"other", "O"}, {"more", "M"}}));
}

TEST_F(PackageClashTest, AnArchiveThatCannotBeMadeWholeLeavesNothing) {
    const Files cases[] = {
        {{"a", "A"}, {"d", "a file"}, {"d/y", "under a file"}},
        {{"a", "A"}, {"listed/in", "where a listed file lies"}, {"made", "M"}},
    };
    for (const Files& entries : cases) {
        files::remove(storage());
        server.offer("2", {{"pack.zip", zipOf(entries)}, {"listed", "L"}, {"x.zip", zipOf({{"made", "X"}})}});
        update();
        // The second archive meets the first one's file where it wants a folder, or is skipped over it.
        const bool clashes = entries.contains("d");
        EXPECT_EQ(codes().back(), clashes ? UpdateFailed : UpdateFinished);
        if (clashes) EXPECT_EQ(made(), (Files{{"listed", "L"}, {"made", "X"}}));
        if (!clashes) EXPECT_EQ(stored(), (Files{{"a", "A"}, {"listed", "L"}, {"made", "X"}}));
    }
}

TEST_F(PackageClashTest, WhatAnArchiveMadeGoesWithItAndThePackagedFileIsFoundAgain) {
    ship("1", {{"cfg", "packaged"}});
    server.offer("2", {{"pack.zip", zipOf({{"cfg", "archived"}, {"dir/f", "F"}, {"empty/", ""}})}});
    ASSERT_EQ(update(), UpdateFinished);
    EXPECT_EQ(found("cfg"), "archived");

    // A listed file where the archive's folders stood, and no archive.
    server.offer("3", {{"dir", "now a file"}, {"empty", "so is this"}});
    ASSERT_EQ(update(), UpdateFinished);
    EXPECT_EQ(found("cfg"), "packaged");
    EXPECT_EQ(stored(), (Files{{"dir", "now a file"}, {"empty", "so is this"}}));

    // The same when the archive goes from a version that was resumed.
    server.offer("4", {{"pack.zip", zipOf({{"cfg", "archived"}})}, {"late", "L"}});
    server.setManner("late", Manner::CutOff);
    EXPECT_EQ(update(), UpdateFailed);
    server.setManner("late", Manner::Normal);
    ASSERT_EQ(update(), UpdateFinished);
    EXPECT_EQ(found("cfg"), "archived");
    server.offer("5", {{"late", "L"}});
    ASSERT_EQ(update(), UpdateFinished);
    EXPECT_EQ(found("cfg"), "packaged");
    EXPECT_EQ(stored(), (Files{{"late", "L"}}));
}

TEST_F(PackageClashTest, AListedFileTakesAnArchivesFolderThoughTheUpdateIsKilledAtAnyStep) {
    const Files archived{{"dir/f", "F"}, {"empty/", ""}};
    const Files listed{{"dir", "now a file"}, {"empty", "so is this"}};
    // The archive's folders stand installed, or were made by an update that failed.
    for (const bool installed : {true, false}) {
        if (HasFailure()) return;
        SCOPED_TRACE(installed ? "installed" : "failed");
        int step = 1;
        for (bool killed = true; killed && !HasFailure(); ++step) {
            SCOPED_TRACE(step);
            files::remove(storage());
            server.offer("2", {{"pack.zip", zipOf(archived)}, {"late", "L"}});
            if (!installed) server.remove("late");
            EXPECT_EQ(update(), installed ? UpdateFinished : UpdateFailed);

            server.offer("3", listed);
            test::ChildProcess child(
                {test::programPath("killed_update"), packagedManifest(), storage(), std::to_string(step)});
            const int status = child.finish();
            EXPECT_THAT(status, testing::AnyOf(0, 128 + SIGKILL));
            killed = status == 128 + SIGKILL;
            EXPECT_THAT(update(), testing::AnyOf(UpdateFinished, AlreadyUpToDate));
            EXPECT_EQ(made(), listed);
        }
        EXPECT_GT(step, 5);
    }
}

}  // namespace
}  // namespace assets_manager
