// What the manager, the manifest and the downloader offer beyond the service's use of them.

#include <mutex>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager::kivra {
namespace {

using State = AssetsManagerEx::State;
using testing::ElementsAre;
using testing::Key;
using AssetsManagerExTest = UpdateFixture;

TEST_F(AssetsManagerExTest, OneManagerChecksUpdatesAndTriesFailedFilesAgain) {
    // The manifest lists all three files, but b and c are then taken off the server, so only a can
    // arrive.
    server.offer("2", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    server.remove("b");
    server.remove("c");
    const auto manager = AssetsManagerEx::create(packagedManifest(), storage());
    const auto await = [&](State state) {
        return stage.waitUntil([&] { return manager->getState() == state; });
    };
    std::string versionWhenReady;
    manager->whenReady([&] { versionWhenReady = manager->getLocalManifest().getVersion(); });

    // Asked before the local manifest is in, the check waits for it.
    manager->checkUpdate();
    EXPECT_FALSE(manager->isReady());
    ASSERT_TRUE(await(State::NeedUpdate));
    EXPECT_EQ(versionWhenReady, "1");
    manager->update();
    ASSERT_TRUE(await(State::FailToUpdate));
    // The temporary manifest records what is done, so the files to resume are b and c without a.
    const Manifest saved(storage() + "project.manifest.temp");
    EXPECT_THAT(saved.genResumeAssetsList(), ElementsAre(Key("b"), Key("c")));

    server.put("b", "B");
    // Tries both failed files again; b is back on the server and arrives, while c fails a second
    // time.
    manager->downloadFailedAssets();
    ASSERT_TRUE(await(State::FailToUpdate));
    EXPECT_THAT(manager->getFailedAssets(), ElementsAre(Key("c")));

    server.put("c", "C");
    manager->update();
    ASSERT_TRUE(await(State::UpToDate));
    EXPECT_EQ(manager->getLocalManifest().getVersion(), "2");
    // The first update asks for all three, the retry for b and c, and the last update for c alone.
    // The names are not in order of arrival, or the second b would come after the first c.
    EXPECT_THAT(takeFetched(), ElementsAre("a", "b", "b", "c", "c", "c"));
}

TEST_F(AssetsManagerExTest, VersionsAreEqualOnlyWithTheSameGroupsInTheSameOrder) {
    const auto withGroups = [&](const std::string& groups) {
        return Manifest(stage.writeFile("manifest", R"({"version": "1", "groupVersions": )" + groups + "}"));
    };
    const Manifest manifest = withGroups(R"({"a": "1", "b": "0"})");

    // The 7 is a number and not a string, and is expected to count as "0", which is what the other
    // manifest has for b.
    EXPECT_TRUE(manifest.versionEquals(withGroups(R"({"a": "1", "b": 7})")));
    // In turn: the same groups in another order, another version for a, and a missing group.
    for (const char* groups : {R"({"b": "0", "a": "1"})", R"({"a": "2", "b": "0"})", R"({"a": "1"})"}) {
        EXPECT_FALSE(manifest.versionEquals(withGroups(groups))) << groups;
    }
}

TEST_F(AssetsManagerExTest, ADownloadToABufferFailsWhenItDoesNotFit) {
    server.put("short", "1234");
    server.put("long", "12345");
    std::vector<std::string> outcomes;
    // Outlives the downloader's thread, which lets go of it after its last report.
    static std::mutex workLock;
    const auto downloader = std::make_shared<Downloader>(
        Downloader::Callbacks{
            .error = [&](const Downloader::Error& error) { outcomes.push_back(error.customId + " failed"); },
            .success = [&](auto&, auto&, auto& id) { outcomes.push_back(id + " arrived"); },
        },
        stage.folder() + "partial/", workLock);
    // The buffer's present length is its capacity: four bytes hold "1234" but not "12345".
    std::string buffer = "....";

    // The synchronous download comes first, so its failure is expected ahead of the other's
    // success.
    downloader->downloadToBufferSync(server.urlOf("long"), buffer, "long");
    downloader->downloadToBufferAsync(server.urlOf("short"), buffer, "short");
    stage.waitUntil([&] { return outcomes.size() == 2; });

    EXPECT_THAT(outcomes, ElementsAre("long failed", "short arrived"));
    EXPECT_EQ(buffer, "1234");
    EXPECT_EQ(downloader->getContentSize(server.urlOf("long")), 5);
    // A file that the server does not have gives -1 for its size, which sets it apart from an
    // empty one.
    EXPECT_EQ(downloader->getContentSize(server.urlOf("none")), -1);
}

}  // namespace
}  // namespace assets_manager::kivra
