// Hostile or broken manifests, archives, servers and disks.

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager {
namespace {

using enum EventCode;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using BadUpdateTest = UpdateFixture;
namespace files = ::kivra::files;

TEST_F(BadUpdateTest, AManifestThatCannotBeHadOrReadEndsTheRequestAndThePackagedContentStillLoads) {
    ship("1", {{"a", "packaged"}});
    // Only the packaged version exists so far; the server has been given no manifest.
    EXPECT_EQ(update(), ManifestDownloadFailed);
    EXPECT_EQ(stored(), Files{});

    // The last text opens a million nested arrays, so a parser that recurses once per level must
    // give up before its stack runs out.
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string("[]"), std::string(1 << 20, '[')}) {
        // Both manifests get the same text, so the one that is read first is broken either way.
        server.put("version.manifest", text);
        server.put("project.manifest", text);
        EXPECT_EQ(update(), ManifestParseFailed) << text.substr(0, 9);
    }
    // This is valid JSON with members of the wrong types. It gets past parsing, and the request
    // fails later, on files a and b, which the server does not have.
    server.put("project.manifest", R"({"version": 2, "groupVersions": [], "packageUrl": {}, "searchPaths": 1,
        "assets": {"a": [], "b": {"md5": 1, "path": null, "compressed": "yes", "downloadState": 2}}})");
    EXPECT_EQ(update(), UpdateFailed);
    EXPECT_THAT(assetsWith(AssetFailed), ElementsAre("a", "b"));
    EXPECT_EQ(files::read("a"), "packaged");
}

TEST_F(BadUpdateTest, ARequestThatMakesNoSenseIsRefusedAndTheQueueMovesOn) {
    server.offer("2", {{"a", "A"}});
    AssetsUpdateRequest unpackaged = request("unpackaged");
    unpackaged.manifestFileName = "missing";
    AssetsUpdateRequest untyped = request("untyped");
    untyped.type = RequestType{0};
    // All three are published before the first is awaited, so the good request has to get past the
    // two refused ones.
    for (const auto& each : {unpackaged, untyped, request()}) app.publish(each);

    EXPECT_EQ(awaitEnd("unpackaged"), InvalidRequest);
    EXPECT_EQ(awaitEnd("untyped"), InvalidRequest);
    EXPECT_EQ(awaitEnd(), UpdateFinished);
}

TEST_F(BadUpdateTest, NothingOutsideTheStorageFolderIsWrittenRemovedOrSearched) {
    const std::string victim = stage.writeFile("writable/storage/victim", "untouched");
    // Version 1 lists a path outside the folder and version 2 drops it, so removing outdated files
    // by their bare path would hit the victim.
    ship("1", {{"../victim", "to be removed"}});
    const Files content{
        {"victim", "evil"},
        {"project.partial/x", "in the updater's way"},
        {"up.zip", zipOf({{"../victim", "evil"}})},
        {"a/fine.zip", zipOf({{"/rooted", "R"}, {"../sibling", "S"}, {"out.link", "../.."}})}};
    server.offer("2", content, R"("assets": {"a/../../victim": {}, "key": {"path": "/../victim"},
        "project.partial/x": {}, "up.zip": {"compressed": true}, "a/fine.zip": {"compressed": true}},)");

    EXPECT_EQ(update(), UpdateFailed);
    // The first two keys lead out of the storage folder, and the third falls into the folder of
    // partial downloads.
    EXPECT_THAT(assetsWith(AssetFailed), UnorderedElementsAre("a/../../victim", "key", "project.partial/x"));
    EXPECT_THAT(assetsWith(DecompressFailed), ElementsAre("up.zip"));
    Files unpacked = stored();
    // These two belong to the updater and remain after a failed update, so they are taken out
    // before the content is compared.
    unpacked.erase("project.manifest.temp");
    unpacked.erase("project.updating");
    // Entries are placed relative to the archive's folder a/, and the storage folder acts as the
    // root. "/rooted" therefore lands at its top, "../sibling" goes one level up and is still
    // inside, and up.zip's "../victim" would leave it and is refused.
    EXPECT_EQ(unpacked, (Files{{"rooted", "R"}, {"sibling", "S"}, {"a/out.link", "../.."}}));
    // The entry becomes an ordinary file whose text is "../..", so no later path can lead through
    // it.
    EXPECT_FALSE(std::filesystem::is_symlink(storage() + "a/out.link"));

    server.offer("3", {}, R"("searchPaths": ["..", "/etc", "a/../../x"],)");
    // Cleared so that what is found afterwards was put there by the update.
    files::setSearchPaths({});
    EXPECT_EQ(update(), UpdateFinished);
    // "/etc" is taken as a folder inside the storage, while ".." and "a/../../x" lead out of it
    // and are dropped.
    EXPECT_THAT(files::searchPaths(),
                ElementsAre(storage() + "etc/", storage(), stage.folder() + "common/package/"));
    EXPECT_EQ(files::read(victim), "untouched");
    EXPECT_EQ(stored(), Files{}) << "what the archive made goes with it";
}

TEST_F(BadUpdateTest, AFileThatDoesNotArriveWholeAndTrueFailsAloneAndIsFetchedNextTime) {
    const Files content{
        {"cut", "0123456789"}, {"forged", "true"}, {"good", "G"}, {"missing", "M"}, {"stalled", "abcd"}};
    server.offer("2", content);
    server.setManner("cut", Manner::CutOff);
    server.put("forged", "fake");
    server.remove("missing");
    server.setManner("stalled", Manner::Stalled);

    EXPECT_EQ(update(), UpdateFailed);
    EXPECT_THAT(assetsWith(AssetFailed), ElementsAre("cut", "forged", "missing", "stalled"));
    EXPECT_THAT(assetsWith(AssetUpdated), ElementsAre("good"));
    for (const std::string& name : assetsWith(AssetFailed)) EXPECT_FALSE(stored().contains(name)) << name;

    // Offering again restores the forged and missing files; how the server sends a file is reset
    // separately below.
    server.offer("2", content);
    for (const char* name : {"cut", "stalled"}) server.setManner(name, Manner::Normal);
    EXPECT_EQ(update(), UpdateFinished);
    // Half of each broken download was kept: 5 of 10 bytes for cut and 2 of 4 for stalled, so only
    // the rest is asked for. The forged file starts from nothing, and good is not fetched again.
    EXPECT_THAT(takeFetched(), ElementsAre("cut bytes=5-", "forged", "missing", "stalled bytes=2-"));
    EXPECT_THAT(statuses, testing::Contains(
                              testing::Field(&AssetsUpdateStatus::message, testing::StartsWith("Resuming"))));
    EXPECT_EQ(stored(), content);
}

TEST_F(BadUpdateTest, AFileListedWithTwoDigestsKeepsTheirOrderInTheManifestSavedForTheNextTry) {
    server.offer("2", {{"a", "A"}},
                 fmt::format(R"("assets": {{"a": {{"downloadState": 0, "md5": "{}", "md5": "stale"}}}},)",
                             test::md5Of("A")));
    // The cut keeps the update from finishing, which leaves the temporary manifest to be read.
    server.setManner("a", Manner::CutOff);
    EXPECT_EQ(update(), UpdateFailed);

    const std::string saved = files::read(storage() + "project.manifest.temp");
    EXPECT_LT(saved.find(test::md5Of("A")), saved.find("stale")) << saved;
}

TEST_F(BadUpdateTest, AnArchiveThatCannotBeUnpackedFailsTheUpdateAndIsFetchedAgain) {
    std::string damaged = zipOf({{"entry", "the content"}});
    // Changes one byte of the stored content, so the entry no longer matches the archive's
    // checksum.
    damaged[damaged.find("the content")] = 'T';
    // The digest text is the same for every archive offered, so a repeated fetch comes from the
    // failed unpacking and not from a changed manifest.
    const std::string marked = R"("assets": {"pack.zip": {"md5": "r2", "compressed": true}},)";
    for (const std::string& archive :
         {std::string("no archive"), damaged, zipOf({{std::string(600, 'n'), ""}})}) {
        server.offer("2", {{"pack.zip", archive}}, marked);
        update();
        // AssetUpdated comes before DecompressFailed: the download itself is accepted, and the
        // failure belongs to the unpacking.
        EXPECT_THAT(codes(), ElementsAre(NewVersionFound, NewVersionFound, AssetUpdated, DecompressFailed,
                                         UpdateFailed));
        EXPECT_FALSE(stored().contains("entry"));
        EXPECT_FALSE(files::exists(storage() + "project.manifest"));
    }
    server.put("pack.zip", zipOf({{"entry", "the content"}}));
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), (Files{{"entry", "the content"}}));
}

TEST_F(BadUpdateTest, OnlyHttpIsSpokenAndTwoRedirectsFollowed) {
    constexpr int kUnsupportedProtocol = 1;
    constexpr int kTooManyRedirects = 47;
    const std::string localFile = "file://" + stage.writeFile("secret", "secret");
    // For a redirected file the content is the address it points to. The four listed files carry
    // no digest, so a mismatch cannot be what fails them; b is served only as the target of moved.
    server.offer(
        "2",
        {{"file", localFile}, {"ftp", "ftp://127.0.0.1/a"}, {"loop", "/loop"}, {"moved", "/b"}, {"b", "B"}},
        R"("assets": {"file": {}, "ftp": {}, "loop": {}, "moved": {}},)");
    for (const char* name : {"file", "ftp", "loop", "moved"}) server.setManner(name, Manner::Redirect);
    update();

    std::vector<int> failures;
    for (const AssetsUpdateStatus& status : statuses) {
        if (status.code == AssetFailed) failures.push_back(status.curlEasyCode);
    }
    // The codes belong to file, ftp and loop in that order; moved needs one redirect and succeeds.
    EXPECT_THAT(failures, ElementsAre(kUnsupportedProtocol, kUnsupportedProtocol, kTooManyRedirects));
    EXPECT_EQ(stored()["moved"], "B");

    AssetsUpdateRequest direct = request();
    // Here the forbidden scheme is in the request itself, with no redirect involved.
    direct.remoteManifestUrl = localFile;
    EXPECT_EQ(run(direct), ManifestDownloadFailed);
    EXPECT_EQ(statuses.back().curlEasyCode, kUnsupportedProtocol);
}

TEST_F(BadUpdateTest, AFolderThatCannotBeWrittenFailsTheRequest) {
    server.offer("2", {{"folder/a", "A"}});
    // A plain file takes the name that the request needs for its storage folder, so the folder
    // cannot be made.
    stage.writeFile("writable/blocked", "a file in the way");
    EXPECT_EQ(run(request("blocked")), ManifestDownloadFailed);

    stage.writeFile("writable/storage/package/folder", "a file in the way");
    EXPECT_EQ(update(), UpdateFailed);
    EXPECT_THAT(assetsWith(AssetFailed), ElementsAre("folder/a"));
}

TEST_F(BadUpdateTest, AFullDiskFailsTheFile) {
    const Files content{{"large", std::string(200'000, 'x')}};
    // Without a digest, only the failed write can reveal that the file is incomplete.
    server.offer("2", content, R"("assets": {"large": {}},)");
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, to half the file's size; a lowered hard limit could not be
    // raised again without privileges.
    const rlimit tight{100'000, roomy.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error that
    // the updater can report.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const EventCode outcome = update();
    // The limit holds for the whole process, so it is lifted before the checks and the second
    // update.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(outcome, UpdateFailed);
    EXPECT_FALSE(stored().contains("large"));
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), content);
}

}  // namespace
}  // namespace assets_manager
