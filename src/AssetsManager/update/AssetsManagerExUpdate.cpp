// The manager's second half: fetching, unpacking and installing.

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "AssetsManager/update/Archive.h"
#include "AssetsManager/update/AssetsManagerEx.h"
#include "engine/base/Scheduler.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {

void AssetsManagerEx::startUpdate() {
    updateWanted_ = false;
    beginJournal(std::nullopt);
}

void AssetsManagerEx::updateAssets(DownloadUnits units) {
    const bool updateDue = state_ == State::NeedUpdate || state_ == State::FailToUpdate;
    // Before the local manifest is in, the remote one is not loaded either.
    if (!ready_ || !hasLocalManifest() || !updateDue || !remote_->isLoaded()) return;
    beginJournal(std::move(units));
}

void AssetsManagerEx::beginJournal(std::optional<DownloadUnits> units) {
    // Planning takes as long as the package is large, and the journal waits for the disk. The remote manifest
    // is the planner's until it is done, and nothing else starts meanwhile.
    state_ = State::Updating;
    const bool announce = !units;
    offMainThread(
        [storage = storage_, local = local_, remote = remote_, packagedVersion = packagedVersion_,
         mayResume = !options_.skipVersionCheck, units = std::move(units)]() mutable {
            UpdateJournal planner(storage);
            Plan plan{.journalSaved = planner.prepare(*local, packagedVersion, *remote, mayResume),
                      .resuming = planner.isResuming()};
            if (!plan.journalSaved) return plan;
            plan.units = units ? std::move(*units) : remote->genResumeAssetsList();
            // A unit without a place is refused by the downloader, and so fails.
            for (const std::string& key : planner.refused()) {
                if (const auto unit = plan.units.find(key); unit != plan.units.end())
                    unit->second.storagePath = {};
            }
            plan.downloaderUnits = plan.units;
            return plan;
        },
        [this, announce](Plan plan) { onPlanned(std::move(plan), announce); });
}

void AssetsManagerEx::onPlanned(Plan plan, bool announce) {
    if (!plan.journalSaved) return updateFailed();
    journal_.open(plan.resuming);
    batchDownloadUnitsAsync(std::move(plan.units), std::move(plan.downloaderUnits));
    if (!announce || units_.empty()) return;
    dispatchUpdateEvent(
        EventCode::Progress, {},
        plan.resuming
            ? fmt::format("Resuming from previous unfinished update, {} files remains to be finished.",
                          units_.size())
            : fmt::format("Start to update {} files from remote package.", units_.size()));
}

void AssetsManagerEx::batchDownloadUnitsAsync(DownloadUnits units, DownloadUnits downloaderUnits) {
    state_ = State::Updating;
    units_ = std::move(units);
    failedUnits_.clear();
    progress_ = UpdateProgress(units_.size());
    downloader_->batchDownloadAsync(std::move(downloaderUnits), kBatchId);
}

void AssetsManagerEx::onAssetDownloaded(const std::string& key) {
    if (const auto asset = remote_->getAssets().find(key); asset != remote_->getAssets().end()) {
        // An archive is done only once it is unpacked.
        asset->second.compressed ? compressedFiles_.push_back(key) : markDone(key);
    }
    progress_.onFileDone();
    dispatchUpdateEvent(EventCode::Progress);
    dispatchUpdateEvent(EventCode::AssetUpdated, key);
}

void AssetsManagerEx::onAssetFailed(const Downloader::Error& error) {
    if (const auto unit = units_.find(error.customId); unit != units_.end()) failedUnits_.insert(*unit);
    dispatchUpdateEvent(EventCode::AssetFailed, error.customId, error.message, error.curlEasyCode,
                        error.curlMultiCode);
}

void AssetsManagerEx::markDone(const std::string& key) {
    remote_->setAssetDownloadState(key, Manifest::DownloadState::Done);
    journal_.markDone(remote_->getAssets().at(key));
}

void AssetsManagerEx::onBatchEnded() {
    if (compressedFiles_.empty()) return concludeUpdate();
    decompressDownloadedZip();
}

void AssetsManagerEx::decompressDownloadedZip() {
    // Archives are unpacked in the order of their keys, so that of two that hold one file the later one's
    // is there, whichever arrived first.
    std::vector<std::string> keys = std::exchange(compressedFiles_, {});
    std::ranges::sort(keys);
    std::vector<std::string> places;
    for (const std::string& key : keys) places.push_back(remote_->getAssets().at(key).place());
    // An archive takes as long as it makes us, so it is unpacked off the main thread, which hears of the
    // outcome at a later frame. The list of what the manifest lists is as long as the package.
    offMainThread(
        [storage = storage_, keys, places, remote = std::shared_ptr<const Manifest>(remote_)] {
            std::set<std::string> listed;
            for (const auto& [key, asset] : remote->getAssets()) {
                if (!asset.compressed && !asset.place().empty()) listed.insert(asset.place());
            }
            std::vector<std::optional<std::vector<std::string>>> made;
            for (std::size_t index = 0; index < keys.size(); ++index) {
                made.push_back(decompress(storage, places[index], listed, keys[index]));
                storage.removeFile(places[index]);
            }
            return made;
        },
        [this, keys, places](std::vector<std::optional<std::vector<std::string>>> made) {
            onUnpacked(keys, places, std::move(made));
        });
}

void AssetsManagerEx::onUnpacked(const std::vector<std::string>& keys, const std::vector<std::string>& places,
                                 std::vector<std::optional<std::vector<std::string>>> made) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (made[index]) {
            remote_->setAssetMade(keys[index], std::move(*made[index]));
            markDone(keys[index]);
            continue;
        }
        failedUnits_[keys[index]] = units_[keys[index]];
        const std::string message = "Unable to decompress file " + storage_.folder() + places[index];
        dispatchUpdateEvent(EventCode::DecompressFailed, keys[index], message);
    }
    concludeUpdate();
}

void AssetsManagerEx::concludeUpdate() {
    failedUnits_.empty() ? updateSucceed() : updateFailed();
}

void AssetsManagerEx::updateSucceed() {
    // Installing waits for the disk, and the list of what is installed is as long as the package. The journal
    // goes only once the manifest is in place.
    journal_.stopMarking();
    offMainThread(
        [storage = storage_, remote = remote_] {
            // Files that were not asked for may still be missing. The installed manifest keeps what the
            // archives made, for the update that removes them.
            Installed installed{
                .installed = remote->isComplete() && remote->saveToFile(storage.tempManifestFile()) &&
                             ::kivra::files::rename(storage.tempManifestFile(), storage.manifestFile())};
            if (!installed.installed) return installed;
            UpdateJournal::finish(storage);
            for (const auto& [key, asset] : remote->getAssets()) installed.keys.push_back(key);
            return installed;
        },
        [this](Installed installed) { onInstalled(std::move(installed)); });
}

void AssetsManagerEx::onInstalled(Installed installed) {
    if (!installed.installed) return updateFailed();
    installedKeys_ = std::move(installed.keys);
    std::thread([replaced = std::exchange(local_, remote_)] {}).detach();
    prepareLocalManifest();
    state_ = State::UpToDate;
    dispatchUpdateEvent(EventCode::UpdateFinished);
}

void AssetsManagerEx::updateFailed() {
    // Writing out the remote manifest takes as long as it is large. It stays the writer's, and the update
    // stays running, until the file is on disk.
    state_ = State::Updating;
    offMainThread([remote = remote_, path = storage_.tempManifestFile()] { return remote->saveToFile(path); },
                  [this](bool) { onFailureSaved(); });
}

void AssetsManagerEx::onFailureSaved() {
    state_ = State::FailToUpdate;
    dispatchUpdateEvent(EventCode::UpdateFailed);
}

}  // namespace assets_manager::kivra
