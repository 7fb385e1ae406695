#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "AssetsManager/download/Downloader.h"
#include "AssetsManager/update/Manifest.h"
#include "AssetsManager/update/Storage.h"
#include "AssetsManager/update/UpdateJournal.h"
#include "AssetsManager/update/UpdateProgress.h"
#include "common/queues/Lifetime.h"
#include "contract/UpdateMessages.h"

namespace assets_manager::kivra {

/// Brings one content package up to date: it compares the packaged or installed version with the server's,
/// fetches what differs into the storage folder, unpacks archives and installs the new manifest. Every step
/// is told by an EventAssetsManagerEx at a later frame. Main thread only.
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

    /// Loads the newer of the packaged and the installed manifest, and installs its search paths.
    static ::kivra::Ptr<AssetsManagerEx> create(const std::string& packagedManifest,
                                                const std::string& storagePath);

    void setOptions(Options options) { options_ = std::move(options); }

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

private:
    AssetsManagerEx(const std::string& packagedManifest, const std::string& storagePath);

    // Finding out whether an update is needed
    void setStoragePath(const std::string& storagePath);
    /// The path of a folder, ending with a slash.
    static std::string adjustPath(const std::string& path);
    void destroyDownloadedVersion();
    /// Loads the local manifest, and drops a remote one that an unfinished update left if it does not load.
    void initManifests(const std::string& packagedManifest);
    void loadLocalManifest(const std::string& packagedManifest);
    /// Has the engine find the local manifest's files first.
    void prepareLocalManifest();
    bool hasLocalManifest();
    void downloadVersion();
    void parseVersion();
    void downloadManifest();
    void parseManifest();
    /// Tells the outcome of a comparison, and returns whether to go on and update.
    bool conclude(bool sameAsLocal);

    // Updating
    void startUpdate();
    bool beginJournal();
    void batchDownloadUnitsAsync(DownloadUnits units);
    void onAssetDownloaded(const std::string& key);
    void onAssetFailed(const Downloader::Error& error);
    void markDone(const std::string& key);
    void onBatchEnded();
    void decompressDownloadedZip();
    void onUnpacked(const std::vector<std::string>& keys, const std::vector<std::string>& places,
                    const std::vector<bool>& unpacked);
    void concludeUpdate();
    void updateSucceed();
    void updateFailed();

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
    ::kivra::Ptr<Manifest> local_;
    ::kivra::Ptr<Manifest> remote_;
    bool updateWanted_ = false;
    DownloadUnits units_;
    DownloadUnits failedUnits_;
    /// The keys of the archives that have arrived.
    std::vector<std::string> compressedFiles_;
    UpdateProgress progress_;
    std::shared_ptr<Downloader> downloader_;
    std::future<void> unpacking_;
    common::Lifetime lifetime_;
};

}  // namespace assets_manager::kivra
