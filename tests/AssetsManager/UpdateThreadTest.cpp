// Pausing and destroying while the downloader's threads are at work.

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <mutex>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "AssetsManager/update/EventAssetsManagerEx.h"
#include "contract/FrameworkMessages.h"
#include "core/Core.h"
#include "engine/files/Files.h"
#include "tests/AssetsManager/SlowSyncs.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager {
namespace {

using enum EventCode;
using kivra::AssetsManagerEx;

namespace files = ::kivra::files;

constexpr std::size_t kGroup = kivra::Downloader::kGroupSize;

/// The package has three groups of files, and the server holds the first one up.
class UpdateThreadTest : public UpdateFixture {
protected:
    UpdateThreadTest() {
        const std::string lengthy(10'000, 'x');
        for (std::size_t i = 0; i < 3 * kGroup; ++i) content[fmt::format("file{:02}", i)] = lengthy;
        server.offer("2", content);
        server.put("urgent.manifest", server.manifestOf("2", {{"urgent", lengthy}}));
        server.put("urgent", lengthy);
        server.setManner("file00", Manner::Slow);
        server.setManner("urgent", Manner::Slow);
    }

    void awaitTransfer(const std::string& name, const std::string& key = "storage") {
        ASSERT_TRUE(stage.waitUntil([&] { return ::kivra::files::exists(partialFileOf(name, key)); }));
    }

    /// Leaves the update paused after its first group, behind an urgent one that the server holds up.
    void pauseAfterFirstGroup() {
        AssetsUpdateRequest urgent = request("urgent");
        urgent.remoteManifestUrl = server.urlOf("urgent.manifest");
        urgent.priority = -1;
        app.publish(request());
        app.publish(urgent);
        awaitTransfer("file00");
        EXPECT_FALSE(std::filesystem::exists(storage("urgent")));

        app.publish<AssetsChangeUpdatePriority>("urgent", 9);
        awaitTransfer("urgent", "urgent");
        server.setManner("file00", Manner::Normal);
        ASSERT_TRUE(stage.waitUntil([&] { return assetsWith(AssetUpdated).size() >= kGroup; }));
    }

    static std::ptrdiff_t countThreads() {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    }

    /// The kernel may list a joined thread for a moment longer.
    void expectNoThreadAndNoSecondGroup() {
        EXPECT_TRUE(stage.waitUntil([&] { return countThreads() <= threadsAtRest; }));
        EXPECT_THAT(takeFetched(), testing::Not(testing::Contains("file20")));
    }

    Files content;
    const std::ptrdiff_t threadsAtRest = countThreads();
};

TEST_F(UpdateThreadTest, AHigherPriorityPausesAnUpdateBetweenGroupsUntilItIsDone) {
    pauseAfterFirstGroup();
    server.setManner("urgent", Manner::Normal);

    EXPECT_EQ(awaitEnd(), UpdateFinished);
    EXPECT_EQ(stored(), content);
    const auto urgentEnd = std::ranges::find(statuses, UpdateFinished, &AssetsUpdateStatus::code);
    EXPECT_EQ(urgentEnd->requestKey, "urgent");
    EXPECT_LT(urgentEnd, std::ranges::find(statuses, "file20", &AssetsUpdateStatus::assetId));
}

TEST_F(UpdateThreadTest, AHigherPriorityWaitsForTheRequestThatIsAtWorkInItsFolderHoweverItIsSpelt) {
    for (const std::string spelling : {"package", "package/", "./package//"}) {
        SCOPED_TRACE(spelling);
        files::remove(storage());
        statuses.clear();
        server.setManner("file00", Manner::Slow);
        app.publish(request());
        awaitTransfer("file00");
        AssetsUpdateRequest again = request();
        again.requestKey = "again";
        again.packageFolder = spelling;
        again.priority = 9;
        app.publish(again);
        stage.runFrames(2);
        EXPECT_THAT(assetsWith(Progress, "again"), testing::IsEmpty()) << "it started at once";
        server.setManner("file00", Manner::Normal);

        EXPECT_EQ(awaitEnd(), UpdateFinished);
        EXPECT_EQ(awaitEnd("again"), AlreadyUpToDate);
    }
}

TEST_F(UpdateThreadTest, ClosingTheServiceEndsARunningAndAPausedUpdate) {
    pauseAfterFirstGroup();
    app.publish<core::CloseApplicationRequest>("core.AssetsManager");
    stage.runFrames(3);
    expectNoThreadAndNoSecondGroup();
}

TEST_F(UpdateThreadTest, EndingTheFrameworkEndsARunningAndAPausedUpdate) {
    pauseAfterFirstGroup();
    core::uninitCore();
    stage.runFrames(3);
    expectNoThreadAndNoSecondGroup();
}

TEST_F(UpdateThreadTest, AManagerDestroyedInMidTransferReportsNothingMore) {
    auto manager = AssetsManagerEx::create(packagedManifest(), storage());
    const auto listener =
        kivra::EventListenerAssetsManagerEx::create(manager, [&](const auto&) { EXPECT_TRUE(manager); });
    listener->listen(1);
    manager->update();
    awaitTransfer("file19");

    manager.reset();
    stage.runFrames(3);
    expectNoThreadAndNoSecondGroup();
    EXPECT_FALSE(stored().contains("file00"));
}

TEST_F(UpdateThreadTest, AManagerDestroyedWhileItUnpacksReportsNothingMore) {
    server.offer("3", {{"pack.zip", zipOf({{"large", std::string(32 << 20, '0')}}, true)}});
    auto manager = AssetsManagerEx::create(packagedManifest(), storage());
    std::vector<EventCode> heard;
    const auto listener = kivra::EventListenerAssetsManagerEx::create(
        manager, [&](const kivra::EventAssetsManagerEx& event) { heard.push_back(event.code); });
    listener->listen(1);
    manager->update();
    // Not when the archive's arrival is heard: the batch ends, and the unpacking begins, a frame or more
    // later.
    const std::string staged = kivra::Storage(storage()).stagedFileOf("large");
    ASSERT_TRUE(stage.waitUntil([&] { return files::exists(staged); }));

    // The unpacking goes on alone, and the main thread does not wait for it.
    const auto destroyed = std::chrono::steady_clock::now();
    manager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, std::chrono::milliseconds(100));
    const std::size_t heardBefore = heard.size();
    ASSERT_TRUE(stage.waitUntil([&] { return !files::exists(storage() + "pack.zip"); }));
    // The unpacking holds its folder until it has ended, and so past the archive's removal.
    { const std::scoped_lock unpacked(kivra::Storage(storage()).workLock()); }
    stage.runFrames(3);
    EXPECT_EQ(heard.size(), heardBefore);
    EXPECT_FALSE(files::exists(staged));
}

TEST_F(UpdateThreadTest, AManagerDestroyedWhileAGroupIsSyncedHoldsTheMainThreadNoLonger) {
    using namespace std::chrono_literals;
    server.setManner("file00", Manner::Normal);
    server.setManner("file10", Manner::Stalled);
    auto manager = AssetsManagerEx::create(packagedManifest(), storage());
    manager->update();
    awaitTransfer("file10");
    {
        const SlowSyncs slowDisk(1500ms);
        server.setManner("file10", Manner::Normal);
        ASSERT_TRUE(stage.waitUntil([] { return SlowSyncs::begun() > 0; }));

        const auto destroyed = std::chrono::steady_clock::now();
        manager.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 100ms);
    }
    // The threads hold the folder until they end.
    { const std::scoped_lock ended(kivra::Storage(storage()).workLock()); }
    EXPECT_TRUE(stage.waitUntil([&] { return countThreads() <= threadsAtRest; }));
    EXPECT_THAT(takeFetched(), testing::Not(testing::Contains("file40")));
}

}  // namespace
}  // namespace assets_manager
