// Checks and updates that go well, over the bus.

#include <fmt/format.h>

#include <set>

#include "engine/files/Files.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager {
namespace {

using enum EventCode;
using testing::ElementsAre;
using testing::IsEmpty;
using UpdateTest = UpdateFixture;
namespace files = ::kivra::files;

TEST_F(UpdateTest, ACheckTellsWhetherThereIsANewVersionAndFetchesNoContent) {
    AssetsUpdateRequest check = request();
    check.type = RequestType::Check;

    server.offer("1", {{"a", "A"}});
    EXPECT_EQ(run(check), AlreadyUpToDate);

    server.offer("2", {{"a", "A"}});
    run(check);
    EXPECT_THAT(codes(), ElementsAre(NewVersionFound));
    EXPECT_EQ(statuses.back().requesterAppName, "Probe");

    server.remove("version.manifest");
    EXPECT_EQ(run(check), NewVersionFound) << "the manifest stands in for the version file";
    EXPECT_THAT(takeFetched(), IsEmpty());
}

TEST_F(UpdateTest, AFileNamedLikeAnotherOnesPartialFileOutlivesItsUpdate) {
    Files content{
        {"x", "x 2"}, {"x.temp", "kept"}, {"y.temp", "kept too"}, {"pack.zip", zipOf({{"y", "y 2"}})}};
    server.offer("2", content);
    ASSERT_EQ(update(), UpdateFinished);

    content["x"] = "x 3";
    content["pack.zip"] = zipOf({{"y", "y 3"}});
    server.offer("3", content);
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), (Files{{"x", "x 3"}, {"x.temp", "kept"}, {"y", "y 3"}, {"y.temp", "kept too"}}));
}

TEST_F(UpdateTest, AnUpdateAddsChangesRemovesAndUnpacksAndTheEngineFindsTheResult) {
    ship("1", {{"same", "S"}, {"changed", "old"}});
    server.offer("2", {{"same", "S"}, {"changed", "old"}, {"gone/file", "G"}});
    ASSERT_EQ(update(), UpdateFinished);

    const std::string archive = zipOf({{"one", "1"}, {"deep/", ""}, {"deep/two", std::string(50'000, '2')}});
    server.offer("3", {{"same", "S"}, {"changed", "new"}, {"hd/added", "A"}, {"art/pack.zip", archive}},
                 R"("searchPaths": ["hd", 7, "art/"],)");
    update();

    EXPECT_THAT(codes(), ElementsAre(NewVersionFound, NewVersionFound, AssetUpdated, AssetUpdated,
                                     AssetUpdated, UpdateFinished));
    EXPECT_THAT(statuses, testing::Contains(testing::Field(&AssetsUpdateStatus::message,
                                                           "Start to update 3 files from remote package.")));
    EXPECT_TRUE(std::ranges::is_sorted(statuses, {}, &AssetsUpdateStatus::percentByFile));
    EXPECT_EQ(statuses.back().percentByFile, 100);
    EXPECT_THAT(statuses.back().assetKeys, ElementsAre("art/pack.zip", "changed", "hd/added", "same"));
    EXPECT_THAT(takeFetched(), ElementsAre("art/pack.zip", "changed", "hd/added"));
    EXPECT_EQ(stored(), (Files{{"changed", "new"},
                               {"hd/added", "A"},
                               {"art/one", "1"},
                               {"art/deep/two", std::string(50'000, '2')}}));
    EXPECT_EQ(files::read("changed") + files::read("added") + files::read("one") + files::read("same"),
              "newA1S");

    files::setSearchPaths({});
    update();
    EXPECT_THAT(codes(), ElementsAre(AlreadyUpToDate));
    EXPECT_THAT(files::searchPaths(), ElementsAre(storage() + "hd/", storage() + "art/", storage()));
}

TEST_F(UpdateTest, TheTwoSwitchesDecideWhatCountsAsUpToDate) {
    const struct {
        std::string version, content;
        bool skipVersion, skipDigest;
        EventCode outcome;
    } cases[] = {
        {"2", "old", false, false, AlreadyUpToDate}, {"2", "old", false, true, UpdateFinished},
        {"1", "new", false, false, AlreadyUpToDate}, {"1", "new", true, false, UpdateFinished},
        {"1", "old", true, false, AlreadyUpToDate},
    };
    ship("1", {{"a", "old"}});
    for (const auto& each : cases) {
        files::remove(storage());
        server.offer(each.version, {{"a", each.content}});
        AssetsUpdateRequest asked = request();
        asked.skipVersionCheck = each.skipVersion;
        asked.skipDigestCheck = each.skipDigest;
        EXPECT_EQ(run(asked), each.outcome) << "case " << &each - cases;
    }
}

TEST_F(UpdateTest, ARequestMayNameTheManifestsUrlAndTheBrandsPackageComesFirst) {
    stage.writeFile("brand/package/project.manifest", "{}");
    server.offer("2", {{"a", "A"}});
    EXPECT_EQ(update(), ManifestDownloadFailed);

    AssetsUpdateRequest asked = request();
    asked.remoteManifestUrl = server.urlOf("project.manifest");
    EXPECT_EQ(run(asked), UpdateFinished);
}

TEST_F(UpdateTest, OnlyANewerPackagedVersionReplacesTheDownloadedContent) {
    const struct {
        std::string packaged, downloaded;
        bool kept;
    } cases[] = {
        {"1.10", "1.9", false},  {"1.9", "1.10", true},
        {"2.0", "2", true},      {"v10", "v9", true},
        {"1.9b", "1.10", false}, {"100000000000000000000", "99999999999999999999", false},
    };
    for (const auto& each : cases) {
        ship("0", {});
        files::remove(storage());
        server.offer(each.downloaded, {{"a", "A"}});
        update();

        ship(each.packaged, {});
        AssetsUpdateRequest check = request();
        check.type = RequestType::Check;
        run(check);
        EXPECT_EQ(stored().contains("a"), each.kept) << each.packaged << " over " << each.downloaded;
    }
}

TEST_F(UpdateTest, TakesEveryKindOfSoundFileAndSkipsListings) {
    const Files content{
        {"empty", ""}, {"chunked", "C"}, {"50% off #1?.png", "P"}, {"real/place", "R"}, {"upper", "U"}};
    server.offer("2", content, R"("assets": {
        "empty": {"md5": "d41d8cd98f00b204e9800998ecf8427e"}, "/chunked": {"md5": "revision 7"},
        "50% off #1?.png": 5, "@batch_update": {"path": "real/./place"}, "twin": {"path": "real/place"},
        "upper": {"md5": "4C614360DA93C0A041B22E537DE151EB"},
        "art/Thumbs.db": {}, "/project.manifest": {}},)");
    server.setManner("chunked", Manner::NoLength);

    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored(), content);
}

TEST_F(UpdateTest, ALargeUpdateGetsByWithTheConnectionsOfItsFirstGroup) {
    Files content;
    for (int i = 0; i < 200; ++i) content[fmt::format("file{}", i)] = std::to_string(i);
    server.offer("2", content);
    ASSERT_EQ(update(), UpdateFinished);

    std::set<int> connections;
    for (const auto& request : server.takeRequests()) {
        if (request.name.starts_with("file")) connections.insert(request.clientPort);
    }
    EXPECT_THAT(connections.size(), testing::AllOf(testing::Gt(1u), testing::Le(20u)));
    EXPECT_EQ(stored(), content);
}

}  // namespace
}  // namespace assets_manager
