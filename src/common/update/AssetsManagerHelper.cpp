#include "common/update/AssetsManagerHelper.h"

#include <fmt/format.h>

#include "contract/Assertion.h"
#include "contract/IBus.h"
#include "contract/ICore.h"

namespace common {
namespace {

using assets_manager::AssetsUpdateRequest;
using assets_manager::EventCode;
using Result = IAssetsManagerHelper::Result;
using Status = IAssetsManagerHelper::Status;
using UpdateInfo = IAssetsManagerHelper::UpdateInfo;

std::shared_ptr<AssetsUpdateRequest> toMessage(const UpdateInfo& info, const std::string& key) {
    auto message = std::make_shared<AssetsUpdateRequest>();
    message->manifestFileName = info.manifestFileName;
    message->packageFolder = info.packageFolder;
    message->remoteManifestUrl = info.remoteManifestUrl;
    message->type = info.type;
    message->requestKey = key;
    message->skipVersionCheck = info.skipVersionCheck;
    message->skipDigestCheck = info.skipDigestCheck;
    message->storageSubFolder = info.storageSubFolder;
    message->priority = info.priority;
    message->brandedRoot = info.brandedRoot;
    message->commonRoot = info.commonRoot;
    message->writableRoot = info.writableRoot;
    return message;
}

Status withProgress(Status status, const UpdateInfo& info) {
    if (status.code == EventCode::Progress || status.code == EventCode::AssetUpdated) {
        status.progress =
            info.progressFrom + (info.progressTo - info.progressFrom) * status.percentByFile / 100;
    }
    return status;
}

Result resultOf(EventCode finalCode) {
    switch (finalCode) {
        case EventCode::NewVersionFound: return Result::NewVersionFound;
        case EventCode::AlreadyUpToDate: return Result::UpToDate;
        case EventCode::UpdateFinished: return Result::Updated;
        default: return Result::Failed;
    }
}

}  // namespace

AssetsManagerHelper::~AssetsManagerHelper() {
    if (bus_) bus_->removeDataListener(core::kFrameworkSenderId, busListenerId_);
}

bool AssetsManagerHelper::init(core::ICore* core) {
    if (!verify(core) || !verify(!hasHandle())) return false;
    core_ = core;
    statuses_ = core->subscribe(this, &AssetsManagerHelper::onResponse);
    return true;
}

bool AssetsManagerHelper::init(core::IBus* bus) {
    if (!verify(bus) || !verify(!hasHandle())) return false;
    bus_ = bus;
    busListenerId_ = bus->addDataListener(
        core::kFrameworkSenderId,
        new core::GenericDataListener<Status>([this](const Status& status) { onResponse(status); }));
    return true;
}

void AssetsManagerHelper::update(std::shared_ptr<UpdateInfo> info) {
    if (!info || !verify(hasHandle()) || !fillRoots(*info)) return;
    const auto request = std::make_shared<UpdateRequest>(UpdateRequest{info});
    const std::string key = fmt::to_string(fmt::ptr(request));
    requests_[key] = request;
    publishData(toMessage(*info, key));
}

void AssetsManagerHelper::changeUpdatePriority(const std::string& name, int priority) {
    for (const auto& [key, request] : requests_) {
        if (request->info->name != name) continue;
        request->info->priority = priority;
        publishData(std::make_shared<assets_manager::AssetsChangeUpdatePriority>(key, priority));
    }
}

bool AssetsManagerHelper::fillRoots(UpdateInfo& info) const {
    if (!info.writableRoot.empty()) return true;
    if (!verify(core_)) return false;
    const core::AppConfig& app = core_->getAppConfig();
    info.brandedRoot = app.brandedPath;
    info.commonRoot = app.commonPath;
    info.writableRoot = app.writablePath;
    return true;
}

void AssetsManagerHelper::onResponse(const Status& status) {
    if (status.requesterAppId != (core_ ? core_->getDescriptor().id : core::kFrameworkSenderId)) return;
    const auto request = getUpdateRequest(status.requestKey);
    if (!request) return;

    const UpdateInfo& info = *request->info;
    const auto alive = lifetime_.witness();
    if (info.onProgress) info.onProgress(info.name, withProgress(status, info));
    if (alive.expired() || !endsRequest(status.code, info.type)) return;
    removeUpdateRequest(status.requestKey);
    if (info.onComplete) info.onComplete(info.name, resultOf(status.code), status);
}

std::shared_ptr<AssetsManagerHelper::UpdateRequest> AssetsManagerHelper::getUpdateRequest(
    const std::string& key) const {
    const auto found = requests_.find(key);
    return found == requests_.end() ? nullptr : found->second;
}

void AssetsManagerHelper::publishData(std::shared_ptr<core::IData> message) {
    if (core_) return core_->publishData(std::move(message));
    message->senderId = core::kFrameworkSenderId;
    bus_->publishData(core::kFrameworkSenderId, std::move(message));
}

}  // namespace common
