/*
 * Queues updates of asset packages and keeps track of the folders they changed. A call to update
 * builds the helper's request and appends a step; the request starts only when that step runs.
 * Changed folders gather in the client until onStartLoading passes them on to
 * GlobalUpdatedFolders. A client needs a successful init first, which create sees to.
 */
#include "network/thin_client/AssetsManagerClient.h"

#include "common/files/FileHelper.h"
#include "contract/Assertion.h"
#include "contract/ICore.h"

namespace thin_client {

using common::IAssetsManagerHelper;
using common::verify;

std::unique_ptr<AssetsManagerClient> AssetsManagerClient::create(core::ICore* core) {
    auto client = std::make_unique<AssetsManagerClient>();
    return client->init(core) ? std::move(client) : nullptr;
}

bool AssetsManagerClient::init(core::ICore* core) {
    if (!verify(core)) return false;
    core_ = core;
    helper_ = IAssetsManagerHelper::create(core);
    return helper_ != nullptr;
}

bool AssetsManagerClient::update(std::function<void(Result)> onComplete, const std::string& manifest,
                                 const std::string& packageFolder, float from, float to,
                                 std::function<void(float percent)> onProgress) {
    // The range 50 to 100 passes, 60 to 40 does not. A true result means that the update is
    // queued, not that it is done.
    if (!verify(from >= 0 && to <= 100) || !verify(from <= to)) return false;

    auto request = std::make_shared<IAssetsManagerHelper::UpdateInfo>();
    request->name = packageFolder;
    request->packageFolder = packageFolder;
    request->manifestFileName = IAssetsManagerHelper::createMainfestUrl("", manifest);
    request->progressFrom = from;
    request->progressTo = to;
    request->onProgress = [onProgress](const std::string&, const auto& status) {
        if (onProgress && status.progress > 0) onProgress(status.progress);
    };
    // Only a result of Updated records the folder, while the caller hears of each result. The
    // callback uses this client, which must therefore outlive the update.
    request->onComplete = [this, onComplete](const std::string& folder, Result result, const auto&) {
        if (result == Result::Updated) updatedFolders_.insert(folder);
        if (onComplete) onComplete(result);
    };
    steps_.push_back([this, request] {
        request_ = request;
        update();
    });
    return true;
}

void AssetsManagerClient::onStartLoading() {
    GlobalUpdatedFolders.merge(updatedFolders_);
    // A merge leaves behind the folders that the target already has, so the rest is cleared.
    updatedFolders_.clear();
}

const std::string& AssetsManagerClient::getAssetsFolder() const {
    return core_->getAppConfig().writablePath;
}

std::string AssetsManagerClient::combineWithAssetsFolder(std::string_view path) const {
    return common::FileHelper::combinePaths(getAssetsFolder(), path);
}

}  // namespace thin_client
