#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contract/UpdateMessages.h"

namespace core {
class IBus;
class ICore;
}  // namespace core

namespace common {

/// An app's side of the update service: it asks for a content package to be checked or updated, and
/// calls back with the progress and the result.
class IAssetsManagerHelper {
public:
    using Status = assets_manager::AssetsUpdateStatus;

    enum class Result { Failed = 1, UpToDate = 2, NewVersionFound = 3, Updated = 4 };

    struct UpdateInfo {
        /// The caller's own name for the request.
        std::string name;
        std::string packageFolder;
        /// Overrides the URL that the packaged manifest names, unless it is empty.
        std::string remoteManifestUrl;
        std::string storageSubFolder;
        std::string manifestFileName;
        /// The range, in percent, that this request takes up on the caller's progress bar.
        float progressFrom = 0;
        float progressTo = 100;
        int priority = 0;
        bool skipVersionCheck = false;
        bool skipDigestCheck = false;
        /// All three are the app's own while the writable root is empty.
        std::string brandedRoot;
        std::string commonRoot;
        std::string writableRoot;
        std::function<void(const std::string& name, Result, const Status&)> onComplete;
        /// Hears every status, the last one too.
        std::function<void(const std::string& name, const Status&)> onProgress;
        assets_manager::RequestType type = assets_manager::RequestType::Update;
    };

    /// Null without a handle, which must outlive the client.
    static std::unique_ptr<IAssetsManagerHelper> create(core::ICore* core);
    static std::unique_ptr<IAssetsManagerHelper> create(core::IBus* bus);

    /// The manifest's path. An empty name stands for "project.manifest".
    static std::string createMainfestUrl(std::string_view folder, std::string_view manifestName);

    virtual void update(std::shared_ptr<UpdateInfo> info) = 0;
    /// Applies to every open request of that name.
    virtual void changeUpdatePriority(const std::string& name, int priority) = 0;
    /// No callback is called afterwards.
    virtual ~IAssetsManagerHelper() = default;
};

/// A line for the log, such as "[key] Already up to date."; empty for mere progress.
std::string assetsUpdateStatusToString(const assets_manager::AssetsUpdateStatus& status);

}  // namespace common
