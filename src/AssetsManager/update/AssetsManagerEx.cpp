// The manager's first half: from the local manifest to the decision. The update itself is in
// AssetsManagerExUpdate.cpp.

#include "AssetsManager/update/AssetsManagerEx.h"

#include <fmt/format.h>

#include "AssetsManager/update/EventAssetsManagerEx.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;

constexpr int kConnectionTimeoutSeconds = 8;

}  // namespace

::kivra::Ptr<AssetsManagerEx> AssetsManagerEx::create(const std::string& packagedManifest,
                                                      const std::string& storagePath) {
    return new AssetsManagerEx(packagedManifest, storagePath);
}

AssetsManagerEx::AssetsManagerEx(const std::string& packagedManifest, const std::string& storagePath)
    : eventName_(fmt::format("assets_update_event_{}", fmt::ptr(this))) {
    setStoragePath(storagePath);
    downloader_ = std::make_shared<Downloader>(
        Downloader::Callbacks{
            .error = [this](const Downloader::Error& error) { onError(error); },
            .progress = [this](double total, double got, auto&, auto& id) { onProgress(total, got, id); },
            .success = [this](auto&, auto& path, auto& id) { onSuccess(path, id); },
        },
        storage_.partialFolder(), storage_.workLock());
    downloader_->setConnectionTimeout(kConnectionTimeoutSeconds);
    initManifests(packagedManifest);
}

AssetsManagerEx::~AssetsManagerEx() {
    // Its threads may wait for the disk for long; the main thread does not wait for them.
    downloader_->abandon();
    std::thread([local = std::move(local_), remote = std::move(remote_)] {}).detach();
}

void AssetsManagerEx::setStoragePath(const std::string& storagePath) {
    storage_ = Storage(adjustPath(storagePath));
}

std::string AssetsManagerEx::adjustPath(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

void AssetsManagerEx::destroyDownloadedVersion(const Storage& storage) {
    files::remove(storage.versionFile());
    files::remove(storage.manifestFile());
}

void AssetsManagerEx::initManifests(const std::string& packagedManifest) {
    // Each of the three manifests may be as long as an answer, which takes frames to read. They are empty
    // until the reader is done, and what is asked of the manager meanwhile waits.
    local_ = std::make_shared<Manifest>();
    remote_ = std::make_shared<Manifest>();
    offMainThread(
        [storage = storage_, packagedManifest] {
            if (UpdateJournal(storage).isOpen()) destroyDownloadedVersion(storage);
            LocalManifest loaded = loadLocalManifest(storage, packagedManifest);
            // The remote manifest that an unfinished update left is fetched again before it is used; one
            // that does not load is merely in the way.
            if (!Manifest(storage.tempManifestFile(), Manifest::Origin::Saved).isLoaded()) {
                files::remove(storage.tempManifestFile());
            }
            return loaded;
        },
        [this](LocalManifest loaded) { onLocalManifestLoaded(std::move(loaded)); });
}

AssetsManagerEx::LocalManifest AssetsManagerEx::loadLocalManifest(const Storage& storage,
                                                                  const std::string& packagedManifest) {
    const auto installed = std::make_shared<Manifest>(storage.manifestFile(), Manifest::Origin::Saved);
    if (!installed->isLoaded()) files::remove(storage.manifestFile());

    LocalManifest loaded{std::make_shared<Manifest>(packagedManifest)};
    if (!loaded.manifest->isLoaded()) return loaded;
    loaded.packagedVersion = loaded.manifest->getFullVersion();
    if (installed->isLoaded() && loaded.manifest->isNewerThan(*installed)) {
        storage.removeEverything();
    } else if (installed->isLoaded()) {
        loaded.manifest = installed;
    }
    return loaded;
}

void AssetsManagerEx::onLocalManifestLoaded(LocalManifest loaded) {
    local_ = std::move(loaded.manifest);
    packagedVersion_ = std::move(loaded.packagedVersion);
    if (hasLocalManifest()) prepareLocalManifest();
    ready_ = true;
    // A caller may let go of the manager from its callback.
    const ::kivra::Ptr<AssetsManagerEx> outlivesItsCallers = this;
    for (auto& waiting : std::exchange(waiting_, {})) waiting();
}

void AssetsManagerEx::whenReady(std::function<void()> ready) {
    if (!ready_) return waiting_.push_back(std::move(ready));
    ::kivra::scheduler().runOnMainThread([alive = lifetime_.witness(), ready = std::move(ready)] {
        if (!alive.expired()) ready();
    });
}

void AssetsManagerEx::prepareLocalManifest() {
    local_->prependSearchPaths();
}

bool AssetsManagerEx::hasLocalManifest() {
    if (!local_->isLoaded()) dispatchUpdateEvent(EventCode::NoLocalManifest);
    return local_->isLoaded();
}

void AssetsManagerEx::checkUpdate() {
    if (!ready_) return waiting_.push_back([this] { checkUpdate(); });
    if (!hasLocalManifest()) return;
    switch (state_) {
        case State::Unchecked: return downloadVersion();
        case State::NeedUpdate:
        case State::FailToUpdate: return dispatchUpdateEvent(EventCode::NewVersionFound);
        case State::UpToDate: return dispatchUpdateEvent(EventCode::AlreadyUpToDate);
        default: return;
    }
}

void AssetsManagerEx::update() {
    if (!ready_) return waiting_.push_back([this] { update(); });
    if (!hasLocalManifest()) return;
    updateWanted_ = state_ != State::Updating && state_ != State::UpToDate;
    switch (state_) {
        case State::Unchecked: return downloadVersion();
        case State::NeedUpdate:
        case State::FailToUpdate: return remote_->isLoaded() ? startUpdate() : downloadManifest();
        default: return;
    }
}

void AssetsManagerEx::downloadVersion() {
    state_ = State::PredownloadVersion;
    const std::string& url =
        options_.remoteVersionUrl.empty() ? local_->getVersionFileUrl() : options_.remoteVersionUrl;
    if (url.empty()) return downloadManifest();
    state_ = State::DownloadingVersion;
    downloader_->downloadAsync(url, storage_.versionFile(), kVersionId);
}

// A version file or a manifest may be as long as an answer, which takes frames to read; it is read off the
// main thread, and the manager goes on when it is in.

void AssetsManagerEx::parseVersion() {
    state_ = State::VersionLoaded;
    offMainThread(
        [path = storage_.versionFile()] {
            auto version = std::make_shared<Manifest>();
            version->parseVersion(path);
            return version;
        },
        [this](std::shared_ptr<Manifest> version) { onVersionParsed(std::move(version)); });
}

void AssetsManagerEx::onVersionParsed(std::shared_ptr<Manifest> version) {
    remote_ = std::move(version);
    const bool sameVersion = !options_.skipVersionCheck && local_->versionEquals(*remote_);
    if (!remote_->isVersionLoaded() || conclude(sameVersion)) downloadManifest();
}

void AssetsManagerEx::downloadManifest() {
    state_ = State::PredownloadManifest;
    const std::string& url =
        options_.remoteManifestUrl.empty() ? local_->getManifestFileUrl() : options_.remoteManifestUrl;
    if (url.empty()) {
        state_ = State::Unchecked;
        return dispatchUpdateEvent(EventCode::ManifestDownloadFailed);
    }
    state_ = State::DownloadingManifest;
    downloader_->downloadAsync(url, storage_.tempManifestFile(), kManifestId);
}

void AssetsManagerEx::parseManifest() {
    state_ = State::ManifestLoaded;
    offMainThread(
        [path = storage_.tempManifestFile(), local = local_, compare = !options_.skipDigestCheck] {
            // Downloaded within the cap on an answer, or saved by a failed try at this update.
            ParsedManifest parsed{std::make_shared<Manifest>(path, Manifest::Origin::Saved)};
            parsed.sameDigests =
                compare && parsed.manifest->isLoaded() && local->hashEquals(*parsed.manifest);
            return parsed;
        },
        [this](ParsedManifest parsed) { onManifestParsed(std::move(parsed)); });
}

void AssetsManagerEx::onManifestParsed(ParsedManifest parsed) {
    remote_ = std::move(parsed.manifest);
    if (!remote_->isLoaded()) {
        files::remove(storage_.tempManifestFile());
        state_ = State::Unchecked;
        return dispatchUpdateEvent(EventCode::ManifestParseFailed);
    }
    const bool sameVersion = !options_.skipVersionCheck && local_->versionEquals(*remote_);
    if (conclude(sameVersion || parsed.sameDigests)) startUpdate();
}

bool AssetsManagerEx::conclude(bool sameAsLocal) {
    // An unfinished update has left files that are not the local manifest's, even if the server went back to
    // it.
    const bool upToDate = sameAsLocal && !journal_.isOpen();
    state_ = upToDate ? State::UpToDate : State::NeedUpdate;
    dispatchUpdateEvent(upToDate ? EventCode::AlreadyUpToDate : EventCode::NewVersionFound);
    return !upToDate && updateWanted_;
}

// A report is told apart by the state, not by its id, for an asset's key may be any text.

void AssetsManagerEx::onError(const Downloader::Error& error) {
    if (state_ == State::DownloadingVersion) return downloadManifest();
    if (state_ == State::Updating) return onAssetFailed(error);
    dispatchUpdateEvent(EventCode::ManifestDownloadFailed, {}, error.message, error.curlEasyCode,
                        error.curlMultiCode);
}

void AssetsManagerEx::onProgress(double total, double downloaded, const std::string& customId) {
    if (state_ != State::Updating) return dispatchUpdateEvent(EventCode::Progress, customId);
    remote_->setAssetDownloadState(customId, Manifest::DownloadState::Downloading);
    if (progress_.onBytes(customId, total, downloaded)) dispatchUpdateEvent(EventCode::Progress);
}

void AssetsManagerEx::onSuccess(const std::string& storagePath, const std::string& customId) {
    if (state_ == State::DownloadingVersion) return parseVersion();
    if (state_ == State::DownloadingManifest) return parseManifest();
    storagePath.empty() ? onBatchEnded() : onAssetDownloaded(customId);
}

void AssetsManagerEx::dispatchUpdateEvent(EventCode code, const std::string& assetId,
                                          const std::string& message, int curlEasyCode, int curlMultiCode) {
    EventAssetsManagerEx event(*this, code);
    event.message = message;
    event.assetId = assetId;
    event.curlEasyCode = curlEasyCode;
    event.curlMultiCode = curlMultiCode;
    event.percent = progress_.percent();
    event.percentByFile = progress_.percentByFile();
    ::kivra::scheduler().runOnMainThread([alive = lifetime_.witness(), event = std::move(event)]() mutable {
        if (alive.expired()) return;
        const ::kivra::Ptr<AssetsManagerEx> outlivesItsListeners = event.manager;
        ::kivra::events().dispatch(event);
    });
}

}  // namespace assets_manager::kivra
