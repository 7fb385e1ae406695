// The bus messages between an app's update client and the update service, "core.AssetsManager".

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contract/IData.h"

namespace assets_manager {

enum class RequestType { Update = 1, Check = 2 };

enum class EventCode {
    NoLocalManifest = 0,
    ManifestDownloadFailed = 1,
    ManifestParseFailed = 2,
    NewVersionFound = 3,
    AlreadyUpToDate = 4,
    Progress = 5,
    AssetUpdated = 6,
    AssetFailed = 7,
    UpdateFinished = 8,
    UpdateFailed = 9,
    DecompressFailed = 10,
    InvalidRequest = 11,
};

/// Whether no further status follows this one.
constexpr bool endsRequest(EventCode code, RequestType type) {
    switch (code) {
        case EventCode::NewVersionFound: return type == RequestType::Check;
        case EventCode::Progress:
        case EventCode::AssetUpdated:
        case EventCode::AssetFailed:
        case EventCode::DecompressFailed: return false;
        default: return true;
    }
}

struct AssetsUpdateRequest : core::IData {
    std::string manifestFileName;
    std::string packageFolder;
    /// Overrides the URL that the packaged manifest names, unless it is empty.
    std::string remoteManifestUrl;
    RequestType type = RequestType::Update;
    /// Chosen by the requester and echoed in every status.
    std::string requestKey;
    bool skipVersionCheck = false;
    bool skipDigestCheck = true;
    std::string storageSubFolder;
    /// The highest runs first.
    int priority = 0;
    std::string brandedRoot;
    std::string commonRoot;
    std::string writableRoot;
};

struct AssetsChangeUpdatePriority : core::IData {
    AssetsChangeUpdatePriority(std::string key, int newPriority)
        : requestKey(std::move(key)), priority(newPriority) {}

    std::string requestKey;
    int priority;
};

struct AssetsUpdateStatus : core::IData {
    std::string message;
    std::string assetId;
    int curlEasyCode = 0;
    int curlMultiCode = 0;
    float percentByFile = 0;
    EventCode code = EventCode::NoLocalManifest;
    std::string requestKey;
    int requesterAppId = 0;
    std::string requesterAppName;
    RequestType type = RequestType::Update;
    /// With UpdateFinished, every asset of the updated manifest.
    std::vector<std::string> assetKeys;
    /// Left 0 by the service. The client puts `percentByFile` here, scaled into its caller's range.
    float progress = 0;
};

}  // namespace assets_manager
