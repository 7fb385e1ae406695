#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "common/queues/AsyncQueue.h"
#include "common/update/IAssetsManagerHelper.h"

namespace thin_client {

/// Brings a game's content packages up to date before it loads them.
class AssetsManagerClient {
public:
    using Result = common::IAssetsManagerHelper::Result;

    /// The packages that were updated for any game that has gone on to load them.
    static inline std::set<std::string> GlobalUpdatedFolders;

    /// Null without a core.
    static std::unique_ptr<AssetsManagerClient> create(core::ICore* core);

    /// Asks, on the next frame, for a package to be updated. Its progress is told as a percentage between
    /// `from` and `to`. False unless these lie in order between 0 and 100.
    bool update(std::function<void(Result)> onComplete, const std::string& manifest,
                const std::string& packageFolder, float from, float to,
                std::function<void(float percent)> onProgress = {});
    /// Sends the last request, at once.
    void update() { helper_->update(request_); }

    /// Hands the folders updated so far over to GlobalUpdatedFolders.
    void onStartLoading();

    /// Where the game's updated content is kept.
    const std::string& getAssetsFolder() const;
    std::string combineWithAssetsFolder(std::string_view path) const;

private:
    bool init(core::ICore* core);

    core::ICore* core_ = nullptr;
    std::unique_ptr<common::IAssetsManagerHelper> helper_;
    std::shared_ptr<common::IAssetsManagerHelper::UpdateInfo> request_;
    std::set<std::string> updatedFolders_;
    common::AsyncQueue steps_;
};

}  // namespace thin_client
