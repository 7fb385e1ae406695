/*
 * Makes update clients for callers that hold either kind of handle, and words update statuses for
 * the log. Both create overloads run one template, which hands a client out only once its init has
 * accepted the handle, so the caller gets a client with a handle or null. A status becomes text in
 * two steps: describe picks the wording by event code, and assetsUpdateStatusToString puts the
 * request key in front.
 */
#include "common/update/IAssetsManagerHelper.h"

#include <fmt/format.h>

#include "common/files/FileHelper.h"
#include "common/update/AssetsManagerHelper.h"

namespace common {
namespace {

std::unique_ptr<IAssetsManagerHelper> createWith(auto* handle) {
    auto helper = std::make_unique<AssetsManagerHelper>();
    // A client that refuses its handle is destroyed on this return.
    if (!helper->init(handle)) return nullptr;
    return helper;
}

std::string describe(const assets_manager::AssetsUpdateStatus& status) {
    using enum assets_manager::EventCode;
    switch (status.code) {
        case NoLocalManifest: return "ERR: Local manifest reading or parsing error.";
        case ManifestDownloadFailed:
            return fmt::format("ERR: Remote manifest download failed, curl error: {}", status.curlEasyCode);
        case ManifestParseFailed: return "ERR: Remote manifest parsing error.";
        case NewVersionFound: return "New version found.";
        case AlreadyUpToDate: return "Already up to date.";
        // Leaves the switch for the empty text at the end, as does a code that no case names.
        case Progress: break;
        case AssetUpdated: return fmt::format("File {} updated.", status.assetId);
        case AssetFailed:
            return fmt::format("ERR: update failed, name: {}, error: {}, curl error {}", status.assetId,
                               status.message, status.curlEasyCode);
        case UpdateFinished: return "Successfully updated.";
        case UpdateFailed: return "ERR: Update failed.";
        case DecompressFailed: return "ERR: Decompressing error, name: " + status.assetId;
        case InvalidRequest: return "ERR: Invalid request parameters.";
    }
    return {};
}

}  // namespace

std::unique_ptr<IAssetsManagerHelper> IAssetsManagerHelper::create(core::ICore* core) {
    return createWith(core);
}

std::unique_ptr<IAssetsManagerHelper> IAssetsManagerHelper::create(core::IBus* bus) {
    return createWith(bus);
}

std::string IAssetsManagerHelper::createMainfestUrl(std::string_view folder, std::string_view manifestName) {
    return FileHelper::combinePaths(folder, manifestName.empty() ? "project.manifest" : manifestName);
}

std::string assetsUpdateStatusToString(const assets_manager::AssetsUpdateStatus& status) {
    const std::string text = describe(status);
    // An empty text must stay without its key, or progress would yield a bare "[key] ". For key
    // "lobby" and asset "a.png", AssetUpdated gives "[lobby] File a.png updated."
    return text.empty() ? text : fmt::format("[{}] {}", status.requestKey, text);
}

}  // namespace common
