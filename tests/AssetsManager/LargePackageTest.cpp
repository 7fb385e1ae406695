// Packages too large for the disk or for an answer, and one that takes long to unpack.

#include <fmt/format.h>
#include <sys/mount.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>

#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager {
namespace {

using enum EventCode;
using testing::IsEmpty;
namespace files = ::kivra::files;

constexpr std::size_t kMegabyte = 1 << 20;
/// The longest that the updater may hold a frame of the main thread.
constexpr auto kLongFrame = std::chrono::milliseconds(100);
/// A manifest just short of the cap takes seconds to parse under the address sanitizer; with the machine
/// crowded, one request here has taken past a minute.
constexpr auto kPatience = std::chrono::minutes(2);

class LargePackageTest : public UpdateFixture {
protected:
    /// Runs frames until the request ends, and gives the longest of those that `counts`. The frame that hands
    /// the last status to the test's recorder is the recorder's: it copies the status, with every key of the
    /// package. A frame is measured by the main thread's own processor time, so that the other tests that run
    /// beside this one, and take the processor from it, do not count as the updater's; and the test's own
    /// look at the statuses between two frames does not count either.
    std::chrono::nanoseconds longestFrameUntilEnd(const std::function<bool()>& counts) {
        const auto mainThreadTime = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
        };
        auto frameStart = mainThreadTime();
        std::chrono::nanoseconds longest{};
        const bool ended = stage.waitUntil(
            [&] {
                const auto frame = mainThreadTime() - frameStart;
                const EventCode last = statuses.empty() ? NoLocalManifest : statuses.back().code;
                const bool end = last == UpdateFinished || last == UpdateFailed || last == AlreadyUpToDate;
                if (!end && counts()) longest = std::max(longest, frame);
                frameStart = mainThreadTime();
                return end;
            },
            kPatience);
        EXPECT_TRUE(ended);
        return longest;
    }
};

/// A file system of its own, of a given size, for the storage folders.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
        files::createFolder(folder);
        mounted_ =
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool isMounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

/// The files in the storage folder's folder of partial files.
std::vector<std::string> partialFilesIn(const std::string& storage) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(storage + "project.partial", error)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST_F(LargePackageTest, WhatWouldNotFitOnTheDiskFailsBeforeItFillsItAndLeavesNothing) {
    const SmallDisk disk(stage.folder() + "writable", 2 * kMegabyte);
    if (!disk.isMounted()) GTEST_SKIP() << "a tmpfs of the test's own needs root";
    const std::string large(3 * kMegabyte, 'x');
    const struct {
        std::string name;
        Files content;
        Manner manner;
        EventCode failure;
    } cases[] = {
        {"announced", {{"a", "A"}, {"announced", large}}, Manner::Normal, AssetFailed},
        {"arriving", {{"a", "A"}, {"arriving", large}}, Manner::NoLength, AssetFailed},
        {"bomb.zip",
         {{"a", "A"}, {"bomb.zip", zipOf({{"first", "F"}, {"bomb", large}}, true)}},
         Manner::Normal,
         DecompressFailed},
    };
    for (const auto& each : cases) {
        server.offer("2", each.content);
        server.setManner(each.name, each.manner);
        EXPECT_EQ(update(), UpdateFailed) << each.name;
        EXPECT_EQ(assetsWith(each.failure), std::vector{each.name});
        EXPECT_EQ(stored(),
                  (Files{{"a", "A"},
                         {"project.manifest.temp", files::read(storage() + "project.manifest.temp")},
                         {"project.updating", files::read(storage() + "project.updating")}}))
            << each.name;
        EXPECT_THAT(partialFilesIn(storage()), IsEmpty()) << each.name;
    }
}

TEST_F(LargePackageTest, AManifestOrVersionFileLargerThanAnAnswerMayBeIsRefused) {
    const std::string padding(17 * kMegabyte, ' ');
    server.offer("2", {{"a", "A"}});
    server.put("version.manifest", R"({"version": "1")" + padding + "}");
    EXPECT_EQ(update(), UpdateFinished) << "the version file is passed over for the manifest";
    EXPECT_FALSE(files::exists(storage() + "version.manifest"));

    server.offer("3", {{"a", "B"}});
    server.put("project.manifest", server.manifestOf("3", {{"a", "B"}}) + padding);
    EXPECT_EQ(update(), ManifestDownloadFailed);
    EXPECT_THAT(partialFilesIn(storage()), IsEmpty());
    EXPECT_EQ(files::read(storage() + "a"), "A");
}

TEST_F(LargePackageTest, AnArchiveThatGrowsPastItsDeclaredSizeFails) {
    std::string archive = zipOf({{"grows", std::string(1000, 'g')}});
    // The sizes that the local header and the directory declare.
    for (const char* signature : {"PK\3\4", "PK\1\2"}) {
        const std::size_t header = archive.find(signature);
        const std::size_t sizeAt = header + (signature[2] == 3 ? 22 : 24);
        archive.replace(sizeAt, 4, std::string("\x0a\0\0\0", 4));
    }
    server.offer("2", {{"pack.zip", archive}});
    EXPECT_EQ(update(), UpdateFailed);
    EXPECT_EQ(assetsWith(DecompressFailed), std::vector<std::string>{"pack.zip"});
    EXPECT_FALSE(stored().contains("grows"));
    EXPECT_THAT(partialFilesIn(storage()), IsEmpty());
}

TEST_F(LargePackageTest, UnpackingALargeArchiveHoldsNoFrameForLong) {
    const std::string large(96 * kMegabyte, '0');
    server.offer("2", {{"pack.zip", zipOf({{"large", large}}, true)}});
    app.publish(request());

    // From the start of the transfers, after the journal is on disk, to the end of the unpacking.
    const auto longest = longestFrameUntilEnd([&] {
        return std::ranges::any_of(statuses, [](const AssetsUpdateStatus& status) {
            return status.message.starts_with("Start to update");
        });
    });
    EXPECT_EQ(codes().back(), UpdateFinished);
    EXPECT_EQ(files::read(storage() + "large").size(), large.size());
    EXPECT_LT(longest, kLongFrame);
}

TEST_F(LargePackageTest, AManifestAsLongAsAnAnswerMayBeHoldsNoFrameForLong) {
    // 2,000 files, and as many more keys for them as a manifest just short of the cap can hold.
    Files content;
    for (int index = 0; index < 2000; ++index) content[fmt::format("f{:04}", index)] = std::to_string(index);
    const std::string small = server.manifestOf("2", content);
    std::string aliases;
    for (int index = 0; small.size() + aliases.size() < 15 * kMegabyte + kMegabyte / 2; ++index) {
        const std::string name = fmt::format("f{:04}", index % 2000);
        aliases += fmt::format(R"("alias/{:06}": {{"path": "{}", "md5": "{}"}},)", index, name,
                               test::md5Of(content[name]));
    }
    server.offer("2", content);
    server.put("project.manifest", std::string(small).insert(small.find(R"("assets": {)") + 11, aliases));
    app.publish(request());

    // From the request to the end: the version file, the manifest, the plan, the transfers and installing.
    const auto longest = longestFrameUntilEnd([] { return true; });
    EXPECT_EQ(codes().back(), UpdateFinished);
    EXPECT_EQ(files::read(storage() + "f1999"), "1999");
    EXPECT_LT(longest, kLongFrame);

    // Once it is installed, the next manager reads it when it is made, though the download states and the
    // rest that the updater keeps in it have made it longer than an answer may be.
    EXPECT_GT(std::filesystem::file_size(storage() + "project.manifest"), 16 * kMegabyte);
    statuses.clear();
    app.publish(request());
    EXPECT_LT(longestFrameUntilEnd([] { return true; }), kLongFrame);
    EXPECT_EQ(codes(), std::vector{AlreadyUpToDate});
}

}  // namespace
}  // namespace assets_manager
