// The update client, talking to the real service.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/update/IAssetsManagerHelper.h"
#include "tests/AssetsManager/UpdateFixture.h"

namespace assets_manager {
namespace {

using common::IAssetsManagerHelper;
using Result = IAssetsManagerHelper::Result;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using AssetsManagerHelperTest = UpdateFixture;

TEST_F(AssetsManagerHelperTest, EachRequestHearsItsOwnProgressAndEndsWithItsOwnResult) {
    server.offer("2", {{"a", "A"}, {"b", "B"}});
    const auto client = IAssetsManagerHelper::create(&app);
    std::vector<std::pair<std::string, Result>> results;
    std::vector<std::pair<float, std::string>> arrivals;
    const auto ask = [&](const std::string& name, RequestType type, const std::string& manifest) {
        // The fixture's request serves only for its folders; name, type and manifest come from the
        // caller, so the four requests differ in nothing else.
        const AssetsUpdateRequest folders = request();
        client->update(std::make_shared<IAssetsManagerHelper::UpdateInfo>(IAssetsManagerHelper::UpdateInfo{
            .name = name,
            .packageFolder = folders.packageFolder,
            .storageSubFolder = folders.storageSubFolder,
            .manifestFileName = manifest,
            .progressFrom = 20,
            .progressTo = 60,
            .commonRoot = folders.commonRoot,
            .writableRoot = folders.writableRoot,
            .onComplete = [&](auto& asker, Result result, auto&) { results.emplace_back(asker, result); },
            .onProgress =
                [&](auto&, const AssetsUpdateStatus& status) {
                    // Keeps the statuses of files that have arrived and drops the rest, so the
                    // list below holds one entry per file.
                    if (status.code != EventCode::AssetUpdated) return;
                    arrivals.emplace_back(status.progress, common::assetsUpdateStatusToString(status));
                },
            .type = type,
        }));
    };

    ask("check", RequestType::Check, "project.manifest");
    ask("postponed", RequestType::Update, "project.manifest");
    ask("update", RequestType::Update, "project.manifest");
    ask("unpackaged", RequestType::Update, "missing");
    // Lowered after all four are queued, this request is overtaken by "update" and "unpackaged".
    // By the time it runs, "update" has installed version 2, so it ends as UpToDate instead of
    // Updated.
    client->changeUpdatePriority("postponed", -1);
    stage.waitUntil([&] { return results.size() == 4; });

    EXPECT_THAT(results,
                ElementsAre(Pair("check", Result::NewVersionFound), Pair("update", Result::Updated),
                            Pair("unpackaged", Result::Failed), Pair("postponed", Result::UpToDate)));
    // Progress is mapped onto the request's range of 20 to 60. Two files of equal size split its
    // 40 points in half: 20 + 20 = 40 after a, and 60 after b. The postponed request adds nothing,
    // as it fetches no file.
    EXPECT_THAT(arrivals, ElementsAre(Pair(40, EndsWith("] File a updated.")),
                                      Pair(60, EndsWith("] File b updated."))));
    EXPECT_EQ(stored(), (Files{{"a", "A"}, {"b", "B"}}));
}

}  // namespace
}  // namespace assets_manager
