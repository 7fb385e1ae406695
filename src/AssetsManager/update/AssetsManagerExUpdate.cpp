// The manager's second half: fetching, unpacking and installing.

#include <fmt/format.h>

#include <utility>

#include "AssetsManager/update/Archive.h"
#include "AssetsManager/update/AssetsManagerEx.h"
#include "engine/base/Scheduler.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {

void AssetsManagerEx::startUpdate() {
    updateWanted_ = false;
    if (!beginJournal()) return;
    batchDownloadUnitsAsync(remote_->genResumeAssetsList());
    if (units_.empty()) return;
    dispatchUpdateEvent(
        EventCode::Progress, {},
        journal_.isResuming()
            ? fmt::format("Resuming from previous unfinished update, {} files remains to be finished.",
                          units_.size())
            : fmt::format("Start to update {} files from remote package.", units_.size()));
}

void AssetsManagerEx::updateAssets(DownloadUnits units) {
    const bool updateDue = state_ == State::NeedUpdate || state_ == State::FailToUpdate;
    if (!hasLocalManifest() || !updateDue || !remote_->isLoaded()) return;
    if (beginJournal()) batchDownloadUnitsAsync(std::move(units));
}

bool AssetsManagerEx::beginJournal() {
    if (journal_.begin(*local_, packagedVersion_, *remote_, !options_.skipVersionCheck)) return true;
    updateFailed();
    return false;
}

void AssetsManagerEx::batchDownloadUnitsAsync(DownloadUnits units) {
    state_ = State::Updating;
    units_ = std::move(units);
    failedUnits_.clear();
    progress_ = UpdateProgress(units_.size());
    downloader_->batchDownloadAsync(units_, kBatchId);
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
    std::vector<std::string> places;
    for (const std::string& key : compressedFiles_) places.push_back(remote_->getAssets().at(key).place());
    // An archive takes as long as it makes us, so it is unpacked off the main thread, which hears of the
    // outcome at a later frame.
    unpacking_ = std::async(std::launch::async, [this, alive = lifetime_.witness(), storage = storage_,
                                                 keys = std::exchange(compressedFiles_, {}), places] {
        std::vector<bool> unpacked;
        for (const std::string& place : places) {
            unpacked.push_back(decompress(storage, place));
            storage.removeFile(place);
        }
        ::kivra::scheduler().runOnMainThread([this, alive, keys, places, unpacked] {
            if (!alive.expired()) onUnpacked(keys, places, unpacked);
        });
    });
}

void AssetsManagerEx::onUnpacked(const std::vector<std::string>& keys, const std::vector<std::string>& places,
                                 const std::vector<bool>& unpacked) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (unpacked[index]) {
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
    const bool complete = failedUnits_.empty() && remote_->genResumeAssetsList().empty();
    complete ? updateSucceed() : updateFailed();
}

void AssetsManagerEx::updateSucceed() {
    if (!::kivra::files::rename(storage_.tempManifestFile(), storage_.manifestFile())) return updateFailed();
    journal_.close();
    local_ = remote_;
    prepareLocalManifest();
    state_ = State::UpToDate;
    dispatchUpdateEvent(EventCode::UpdateFinished);
}

void AssetsManagerEx::updateFailed() {
    remote_->saveToFile(storage_.tempManifestFile());
    state_ = State::FailToUpdate;
    dispatchUpdateEvent(EventCode::UpdateFailed);
}

}  // namespace assets_manager::kivra
