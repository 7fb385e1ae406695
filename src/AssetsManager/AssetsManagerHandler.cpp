/*
 * Takes one request from its start to its final status. assetsProcess creates the manager,
 * onManagerReady asks it for an update or a check, and onAssetsEvent turns what follows into
 * statuses. They all leave through report, which adds the request's key, type and sender.
 */
#include "AssetsManager/AssetsManagerHandler.h"

#include "AssetsManager/AssetsManagerApp.h"
#include "common/files/FileHelper.h"
#include "contract/Assertion.h"
#include "engine/files/Files.h"

namespace assets_manager {
namespace {

using common::FileHelper::combinePaths;

constexpr int kListenerPriority = 1;

AssetsUpdateStatus statusOf(EventCode code) {
    AssetsUpdateStatus status;
    status.code = code;
    return status;
}

}  // namespace

AssetsManagerHandler::AssetsManagerHandler(const AssetsUpdateRequest& request)
    : request_(request),
      storagePath_(combinePaths({request.writableRoot, request.storageSubFolder, request.packageFolder})) {}

bool AssetsManagerHandler::init(AssetsManagerApp* app) {
    if (!common::verify(app)) return false;
    if (!common::verify(!app_)) return false;
    app_ = app;
    return true;
}

void AssetsManagerHandler::assetsProcess() {
    if (manager_ || !app_) return;
    const bool knownType = request_.type == RequestType::Update || request_.type == RequestType::Check;
    if (!knownType || storagePath_.empty()) return report(statusOf(EventCode::InvalidRequest));

    manager_ = kivra::AssetsManagerEx::create(packagedManifest(), storagePath_);
    manager_->setOptions({.remoteManifestUrl = request_.remoteManifestUrl,
                          .skipVersionCheck = request_.skipVersionCheck,
                          .skipDigestCheck = request_.skipDigestCheck});
    // Hands on a pause that came before there was a manager, when setPaused could only note it.
    // This precedes whenReady, so the manager knows of it before any work is asked of it.
    setPaused(paused_);
    // The manager goes with the handler, and its callback with the manager.
    manager_->whenReady([this] { onManagerReady(); });
}

void AssetsManagerHandler::onManagerReady() {
    if (!manager_->getLocalManifest().isLoaded()) return report(statusOf(EventCode::InvalidRequest));
    // The listener is in place before the update or check is asked for, so that no event of it is
    // missed.
    listener_ = kivra::EventListenerAssetsManagerEx::create(
        manager_, [this](const auto& event) { onAssetsEvent(event); });
    listener_->listen(kListenerPriority);
    request_.type == RequestType::Update ? manager_->update() : manager_->checkUpdate();
}

std::string AssetsManagerHandler::packagedManifest() const {
    const std::string inPackage = combinePaths(request_.packageFolder, request_.manifestFileName);
    const std::string branded = combinePaths(request_.brandedRoot, inPackage);
    // A branded manifest wins over the common one. The common path is returned without a look at
    // the disk; onManagerReady tests whether a manifest was loaded.
    return ::kivra::files::exists(branded) ? branded : combinePaths(request_.commonRoot, inPackage);
}

void AssetsManagerHandler::setPaused(bool paused) {
    paused_ = paused;
    if (manager_) paused ? manager_->pause() : manager_->resume();
}

void AssetsManagerHandler::onAssetsEvent(const kivra::EventAssetsManagerEx& event) {
    AssetsUpdateStatus status = statusOf(event.code);
    status.message = event.message;
    status.assetId = event.assetId;
    status.curlEasyCode = event.curlEasyCode;
    status.curlMultiCode = event.curlMultiCode;
    status.percentByFile = event.percentByFile;
    // The keys are taken from the manager now, because the report of a final status can destroy it
    // along with this handler.
    if (event.code == EventCode::UpdateFinished) status.assetKeys = manager_->takeInstalledKeys();
    report(std::move(status));
}

void AssetsManagerHandler::report(AssetsUpdateStatus status) {
    status.requestKey = request_.requestKey;
    status.requesterAppId = request_.senderId;
    status.requesterAppName = request_.senderName;
    status.type = request_.type;
    // Read before the status is moved away in the next step.
    const bool isFinal = endsRequest(status.code, status.type);
    app_->sendUpdateStatus(std::move(status));
    // Must stay the last step: the service drops its reference to this handler, which may be
    // destroyed, so neither this method nor its callers may touch a member afterwards.
    if (isFinal) app_->releaseHandeler(*this);
}

}  // namespace assets_manager
