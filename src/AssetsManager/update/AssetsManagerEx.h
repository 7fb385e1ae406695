#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "AssetsManager/download/Downloader.h"
#include "AssetsManager/update/Manifest.h"
#include "AssetsManager/update/Storage.h"
#include "AssetsManager/update/UpdateJournal.h"
#include "AssetsManager/update/UpdateProgress.h"
#include "common/queues/Lifetime.h"
#include "contract/UpdateMessages.h"
#include "engine/base/Scheduler.h"

namespace assets_manager::kivra {

/// Brings one content package up to date: it compares the packaged or installed version with the server's,
/// fetches what differs into the storage folder, unpacks archives and installs the new manifest. Every step
/// is told by an EventAssetsManagerEx at a later frame. Main thread only; what takes as long as the package
/// is large (reading manifests, planning the update, unpacking) runs on threads of its own, which outlive a
/// manager that goes away meanwhile and then report nothing.
class AssetsManagerEx : public ::kivra::Ref {
public:
    enum class State {
        Unchecked = 0,
        PredownloadVersion = 1,
        DownloadingVersion = 2,
        VersionLoaded = 3,
        PredownloadManifest = 4,
        DownloadingManifest = 5,
        ManifestLoaded = 6,
        NeedUpdate = 7,
        Updating = 8,
        UpToDate = 9,
        FailToUpdate = 10,
    };

    struct Options {
        /// Each overrides the URL that the local manifest names, unless it is empty.
        std::string remoteManifestUrl;
        std::string remoteVersionUrl;
        /// An equal version does not count as up to date.
        bool skipVersionCheck = false;
        /// Equal digests do not count as up to date.
        bool skipDigestCheck = false;
    };

    /// Reads the newer of the packaged and the installed manifest off the main thread, and installs its
    /// search paths once it is in.
    static ::kivra::Ptr<AssetsManagerEx> create(const std::string& packagedManifest,
                                                const std::string& storagePath);

    /// The manifests go with a thread of their own, for freeing a large one takes frames.
    ~AssetsManagerEx() override;

    void setOptions(Options options) { options_ = std::move(options); }

    /// Runs `ready` on the main thread at a later frame, once the local manifest is read, or failed to load.
    /// Nothing runs if the manager is gone by then.
    void whenReady(std::function<void()> ready);
    /// Whether the local manifest has been read. Until then it is empty, and `checkUpdate` and `update` wait
    /// for it.
    bool isReady() const { return ready_; }

    /// Ends with NewVersionFound, AlreadyUpToDate or a failure.
    void checkUpdate();
    /// Ends with UpdateFinished, AlreadyUpToDate or a failure. An unfinished update is resumed.
    void update();
    /// Fetches only these files of the remote manifest, which must be loaded. The update fails while others
    /// are still missing.
    void updateAssets(DownloadUnits units);
    void downloadFailedAssets() { updateAssets(failedUnits_); }
    /// Holds an update before its next group of files.
    void pause() { downloader_->pause(); }
    void resume() { downloader_->resume(); }

    State getState() const { return state_; }
    const std::string& getEventName() const { return eventName_; }
    const std::string& getStoragePath() const { return storage_.folder(); }
    const Manifest& getLocalManifest() const { return *local_; }
    const Manifest& getRemoteManifest() const { return *remote_; }
    const DownloadUnits& getFailedAssets() const { return failedUnits_; }
    /// The keys of the local manifest's assets, in order, once an update has installed it; they go with the
    /// caller, for a package may have hundreds of thousands.
    std::vector<std::string> takeInstalledKeys() { return std::exchange(installedKeys_, {}); }

private:
    AssetsManagerEx(const std::string& packagedManifest, const std::string& storagePath);

    // Finding out whether an update is needed
    void setStoragePath(const std::string& storagePath);
    /// The path of a folder, ending with a slash.
    static std::string adjustPath(const std::string& path);
    static void destroyDownloadedVersion(const Storage& storage);
    /// Reads the local manifest off the main thread, and drops a remote one that an unfinished update left if
    /// it does not load.
    void initManifests(const std::string& packagedManifest);
    struct LocalManifest {
        std::shared_ptr<Manifest> manifest;
        std::string packagedVersion;
    };
    /// The newer of the packaged and the installed manifest. The storage folder is emptied when the packaged
    /// one is newer. It touches only the storage folder, so it may run on any thread.
    static LocalManifest loadLocalManifest(const Storage& storage, const std::string& packagedManifest);
    void onLocalManifestLoaded(LocalManifest loaded);
    /// Has the engine find the local manifest's files first.
    void prepareLocalManifest();
    bool hasLocalManifest();
    void downloadVersion();
    void parseVersion();
    void onVersionParsed(std::shared_ptr<Manifest> version);
    void downloadManifest();
    void parseManifest();
    struct ParsedManifest {
        std::shared_ptr<Manifest> manifest;
        bool sameDigests = false;
    };
    void onManifestParsed(ParsedManifest parsed);
    /// Tells the outcome of a comparison, and returns whether to go on and update.
    bool conclude(bool sameAsLocal);

    // Updating
    void startUpdate();
    /// Plans the update on a thread of its own, and then fetches `units`, or else the remote manifest's
    /// resume list.
    void beginJournal(std::optional<DownloadUnits> units);
    struct Plan {
        bool journalSaved = false;
        bool resuming = false;
        DownloadUnits units;
        /// A copy for the downloader, made where it takes no frame.
        DownloadUnits downloaderUnits;
    };
    void onPlanned(Plan plan, bool announce);
    void batchDownloadUnitsAsync(DownloadUnits units, DownloadUnits downloaderUnits);
    void onAssetDownloaded(const std::string& key);
    void onAssetFailed(const Downloader::Error& error);
    void markDone(const std::string& key);
    void onBatchEnded();
    void decompressDownloadedZip();
    /// Takes what each archive made, or nothing for one that failed.
    void onUnpacked(const std::vector<std::string>& keys, const std::vector<std::string>& places,
                    std::vector<std::optional<std::vector<std::string>>> made);
    void concludeUpdate();
    void updateSucceed();
    struct Installed {
        /// Whether the package is whole and its manifest in place.
        bool installed = false;
        std::vector<std::string> keys;
    };
    void onInstalled(Installed installed);
    void updateFailed();
    void onFailureSaved();

    /// Runs `work` on a thread of its own and gives its result to `then` on the main thread at a later frame,
    /// unless the manager is gone by then. `work` owns all that it uses, for it may outlive the manager, and
    /// waits for the work in the same folder that went before, a gone manager's included.
    template <class Work, class Then>
    void offMainThread(Work work, Then then);

    // The downloader's reports
    void onError(const Downloader::Error& error);
    void onProgress(double total, double downloaded, const std::string& customId);
    void onSuccess(const std::string& storagePath, const std::string& customId);

    void dispatchUpdateEvent(EventCode code, const std::string& assetId = {}, const std::string& message = {},
                             int curlEasyCode = 0, int curlMultiCode = 0);

    static constexpr char kVersionId[] = "@version";
    static constexpr char kManifestId[] = "@manifest";
    static constexpr char kBatchId[] = "@batch_update";

    std::string eventName_;
    State state_ = State::Unchecked;
    Options options_;
    Storage storage_;
    UpdateJournal journal_{storage_};
    std::string packagedVersion_;
    /// Shared with the threads that read or plan them; the remote one is theirs alone while they run.
    std::shared_ptr<Manifest> local_;
    std::shared_ptr<Manifest> remote_;
    bool updateWanted_ = false;
    bool ready_ = false;
    /// What was asked of the manager before its local manifest was in, in order.
    std::vector<std::function<void()>> waiting_;
    std::vector<std::string> installedKeys_;
    DownloadUnits units_;
    DownloadUnits failedUnits_;
    /// The keys of the archives that have arrived.
    std::vector<std::string> compressedFiles_;
    UpdateProgress progress_;
    std::shared_ptr<Downloader> downloader_;
    common::Lifetime lifetime_;
};

template <class Work, class Then>
void AssetsManagerEx::offMainThread(Work work, Then then) {
    std::thread([alive = lifetime_.witness(), &folder = storage_.workLock(), work = std::move(work),
                 then = std::move(then)]() mutable {
        std::unique_lock lock(folder);
        auto result = std::make_shared<std::invoke_result_t<Work&>>(work());
        lock.unlock();
        ::kivra::scheduler().runOnMainThread([alive, then = std::move(then), result]() mutable {
            if (!alive.expired()) then(std::move(*result));
        });
    }).detach();
}

}  // namespace assets_manager::kivra
