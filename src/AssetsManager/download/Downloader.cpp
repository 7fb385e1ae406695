/*
 * Fetches files on detached threads, singly, into a caller's buffer or in batches. An asynchronous
 * call takes the work lock on its thread before it starts, while the synchronous ones run on the
 * caller's thread without it. A batch prepares a group, runs its transfers until each file is
 * settled, then seals and names the files in the background while the next group arrives. Reports
 * leave through post, and stop_ links the rest: it silences them, ends the transfers and releases
 * a paused batch.
 */
#include "AssetsManager/download/Downloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "AssetsManager/download/FileDescriptor.h"
#include "engine/base/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"

namespace assets_manager::kivra {
namespace {

constexpr char kSeparators[] = "/\\";
constexpr long kPartialContent = 206;

// Taken from default options, so a single file follows the engine's own default. Batch files are
// prepared with kAnySize instead.
const std::int64_t kMostAnswerBytes = static_cast<std::int64_t>(::kivra::HttpOptions{}.maxAnswerSize);
constexpr std::int64_t kAnySize = std::numeric_limits<std::int64_t>::max();

}  // namespace

/// A caller's buffer, and how much of it is filled.
struct Downloader::StreamData {
    std::span<char> buffer;
    std::size_t offset = 0;

    /// False when the bytes do not fit.
    bool bufferWriteFunc(std::string_view bytes) {
        // Subtracting cannot wrap, since offset never exceeds the size. With 8 of 10 bytes filled,
        // a piece of 3 is refused whole and nothing of it is copied.
        if (bytes.size() > buffer.size() - offset) return false;
        offset += bytes.copy(buffer.data() + offset, bytes.size());
        return true;
    }
};

template <class Callback, class... Args>
void Downloader::post(Callback Callbacks::*callback, Args... args) {
    ::kivra::scheduler().runOnMainThread([weak = weak_from_this(), callback, args...] {
        const auto self = weak.lock();
        if (self && !self->stop_.stop_requested() && self->callbacks_.*callback) {
            (self->callbacks_.*callback)(args...);
        }
    });
}

Downloader::~Downloader() {
    abandon();
}

void Downloader::abandon() {
    // The stop comes before the resume: a batch that wakes from its pause must already see it, or
    // it would begin another group.
    stop_.request_stop();
    resume();
}

void Downloader::setConnectionTimeout(int seconds) {
    if (seconds >= 0) connectionTimeout_ = seconds;
}

void Downloader::downloadAsync(const std::string& url, const std::string& storagePath,
                               const std::string& customId) {
    runAsync([=, this] { downloadSync(url, storagePath, customId); });
}

void Downloader::downloadSync(const std::string& url, const std::string& storagePath,
                              const std::string& customId) {
    const DownloadUnit unit{url, storagePath, customId};
    const auto download = prepareDownload(
        unit, /*resume=*/false, kMostAnswerBytes,
        [this](ProgressData& record, double total, double got) { downloadProgressFunc(record, total, got); });
    // prepareDownload has already reported the reason.
    if (!download) return;
    connect().run(download->transfer());
    // The answer is not used, so a single file gets one attempt, where a batch runs a file again
    // until its review is satisfied.
    download->review();
    if (download->commit()) return post(&Callbacks::success, url, storagePath, customId);

    download->file().discard();
    const CURLcode result = download->transfer().result();
    // The transfer may have ended well although the file could not be committed. CURLE_OK would
    // then read as no error, so a write error is reported.
    notifyEasyError(result == CURLE_OK ? CURLE_WRITE_ERROR : result, customId);
}

void Downloader::batchDownloadAsync(DownloadUnits units, const std::string& batchId) {
    // Not done through runAsync, because a pause must be able to release the lock and take it
    // again, which needs a unique_lock. The stop is tested after the lock, as the wait for it may
    // be long.
    std::thread([self = shared_from_this(), units = std::move(units), batchId] {
        std::unique_lock folder(self->workLock_);
        if (!self->stop_.stop_requested()) self->batchDownload(units, batchId, &folder);
    }).detach();
}

void Downloader::batchDownloadSync(const DownloadUnits& units, const std::string& batchId) {
    batchDownload(units, batchId, nullptr);
}

void Downloader::batchDownload(const DownloadUnits& units, const std::string& batchId,
                               std::unique_lock<std::mutex>* folder) {
    Connections connections = connect();
    // Settled once for the whole batch, at the cost of one small request.
    const bool canResume = supportsResuming(connections, units);
    std::future<void> committing;
    // A pause takes effect only between groups; the transfers of a running group go on. 45 sound
    // units make groups of 20, 20 and 5.
    for (auto next = units.begin(); next != units.end() && checkForPause(folder);) {
        Group group;
        // A unit that is refused takes no place, so the group fills up with later ones.
        for (; next != units.end() && group.size() < kGroupSize; ++next) {
            const DownloadUnit& unit = next->second;
            auto download = prepareDownload(unit, canResume && unit.resumeDownload, kAnySize,
                                            [this](ProgressData& record, double total, double got) {
                                                batchDownloadProgressFunc(record, total, got);
                                            });
            if (download) group.push_back(std::move(download));
        }
        groupBatchDownload(connections, group);
        // The files of a group wait for the disk while the next group arrives, one group after the other.
        if (committing.valid()) committing.wait();
        // The group moves into the task, which releases its files at the end. Since the previous
        // task has been waited for, at most two groups are held at once: one being committed and
        // one arriving.
        committing = std::async(std::launch::async, [this, group = std::move(group)]() mutable {
            sealSideBySide(group);
            for (const auto& download : group) finishBatchFile(*download);
            clearBatchDownloadData(group);
        });
    }
    // The last group's reports must be queued before the batch's own success. The wait also keeps
    // this object alive for the task, which holds a bare pointer to it.
    if (committing.valid()) committing.wait();
    post(&Callbacks::success, std::string(), std::string(), batchId);
}

void Downloader::downloadToBufferAsync(const std::string& url, std::span<char> buffer,
                                       const std::string& customId) {
    runAsync([=, this] { downloadToBufferSync(url, buffer, customId); });
}

void Downloader::downloadToBufferSync(const std::string& url, std::span<char> buffer,
                                      const std::string& customId) {
    StreamData stream{buffer};
    // The callback refers to the transfer it is handed to, which works because it is called only
    // once the transfer runs.
    Transfer transfer(url, connectionTimeout_, [&](std::string_view bytes) {
        if (!stream.bufferWriteFunc(bytes)) return false;
        // An unknown length is negative and is reported as 0, as it is for files.
        const double total = std::max<std::int64_t>(transfer.contentLength(), 0);
        notifyProgress({customId, url, static_cast<double>(stream.offset), total});
        return true;
    });
    connect().run(transfer);
    if (transfer.result() != CURLE_OK) return notifyEasyError(transfer.result(), customId);
    post(&Callbacks::success, url, std::string(), customId);
}

std::int64_t Downloader::getContentSize(const std::string& url) const {
    Connections connections = connect();
    Transfer header(url, connectionTimeout_);
    return prepareHeader(connections, header) ? header.contentLength() : -1;
}

std::string Downloader::getFileNameFromUrl(const std::string& url) {
    // Without a separator, npos + 1 wraps to 0 and the whole text is returned. "a/b.zip" gives
    // "b.zip", and a text that ends in a slash gives an empty name.
    return url.substr(url.find_last_of(kSeparators) + 1);
}

void Downloader::runAsync(std::function<void()> work) {
    // The thread's shared pointer keeps the bare pointer inside the work valid. The lock is
    // released before that pointer goes, as it is local to the body.
    std::thread([self = shared_from_this(), work = std::move(work)] {
        const std::scoped_lock lock(self->workLock_);
        if (!self->stop_.stop_requested()) work();
    }).detach();
}

Connections Downloader::connect() const {
    // The stop token goes along, so that abandon reaches the transfers run on these connections.
    return {kGroupSize, stop_.get_token()};
}

std::string Downloader::partialPathOf(const DownloadUnit& unit) const {
    // The name depends on the storage path alone, so a later batch finds what an earlier one left,
    // and supportsResuming looks where prepareDownload will open.
    return partialFolder_ + PartialFile::nameFor(unit.storagePath);
}

// Returns null after reporting the reason itself, so callers merely skip the file.
std::unique_ptr<Downloader::FileDescriptor> Downloader::prepareDownload(const DownloadUnit& unit, bool resume,
                                                                        std::int64_t mostBytes,
                                                                        FileDescriptor::Progress progress) {
    const auto refuse = [&](ErrorCode code, std::string message) {
        notifyError({code, std::move(message), unit.customId});
        return nullptr;
    };
    // It is the storage path that is tested: "b/a.zip" passes, a bare "a.zip" is refused.
    if (unit.storagePath.find_first_of(kSeparators) == std::string::npos) {
        return refuse(ErrorCode::InvalidUrl, "Invalid url or filename not exist error: " + unit.srcUrl);
    }
    const FileDescriptor::Settings settings{
        .partialPath = partialPathOf(unit),
        .start = resume ? PartialFile::Start::Continue : PartialFile::Start::Afresh,
        .connectionTimeout = connectionTimeout_,
        .mostBytes = mostBytes,
    };
    auto download = std::make_unique<FileDescriptor>(unit, settings, std::move(progress));
    if (const int error = download->file().openError()) {
        return refuse(ErrorCode::CreateFile,
                      fmt::format("Can not create file {}: errno {}", settings.partialPath, error));
    }
    if (!download->transfer().isValid()) {
        return refuse(ErrorCode::CurlEasy, "Can not init curl with curl_easy_init");
    }
    return download;
}

bool Downloader::prepareHeader(Connections& connections, Transfer& transfer) {
    transfer.askForHeaderOnly();
    connections.run(transfer);
    return transfer.result() == CURLE_OK;
}

bool Downloader::supportsResuming(Connections& connections, const DownloadUnits& units) const {
    if (units.empty()) return false;
    // The first file may be empty or missing, so ask about one that has arrived in part.
    const auto partial = std::ranges::find_if(units, [this](const auto& entry) {
        return entry.second.resumeDownload && ::kivra::files::exists(partialPathOf(entry.second));
    });
    Transfer probe((partial == units.end() ? units.begin() : partial)->second.srcUrl, connectionTimeout_);
    // A server that honours ranges answers 206. An answer with another status, such as 200 with
    // the whole file, turns resuming off for the batch.
    probe.askForFirstByte();
    // No answer is no reason to empty the partial files: one whose range is refused starts afresh by itself.
    return !prepareHeader(connections, probe) || probe.status() == kPartialContent;
}

void Downloader::groupBatchDownload(Connections& connections, const Group& group) {
    std::vector<FileDescriptor*> due;
    for (const auto& download : group) due.push_back(download.get());
    while (!due.empty()) {
        runTransfers(connections, due);
        // Files that their review has settled drop out, and the rest run again: if 3 of 20 are not
        // settled, the next round has 3 transfers. The pointers are borrowed from the group, which
        // outlives the loop.
        std::erase_if(due, [](FileDescriptor* download) { return !download->review(); });
    }
}

void Downloader::sealSideBySide(const Group& group) {
    // Syncs that wait side by side are written in one go, where each of a row would wait for its own.
    std::vector<std::future<void>> seals;
    for (const auto& download : group) {
        // A future from std::async waits in its destructor. Kept in the vector, the seals overlap
        // and are all done when the function returns; a discarded future would make each wait
        // before the next began.
        seals.push_back(std::async(std::launch::async, [&download] { download->seal(); }));
    }
}

void Downloader::runTransfers(Connections& connections, const std::vector<FileDescriptor*>& downloads) {
    std::vector<Transfer*> transfers;
    for (FileDescriptor* download : downloads) transfers.push_back(&download->transfer());
    if (const CURLMcode code = connections.run(transfers)) {
        const std::string reason = curl_multi_strerror(code);
        // This failure concerns the whole run, so it carries no custom id. The files are still
        // reviewed and reported one by one.
        notifyError({.code = ErrorCode::CurlMulti,
                     .message = "Unable to continue the download process: [curl error]" + reason,
                     .curlMultiCode = code});
    }
}

void Downloader::finishBatchFile(FileDescriptor& download) {
    const DownloadUnit& unit = download.unit();
    // Three outcomes: the file has its name, curl would not take the transfer at all, or the
    // transfer or the file failed. Only the second has a multi code to report.
    if (download.commit()) {
        post(&Callbacks::success, unit.srcUrl, unit.storagePath, unit.customId);
    } else if (const CURLMcode refusal = download.transfer().refusal()) {
        notifyError({.code = ErrorCode::CurlMulti,
                     .message = fmt::format("Unable to add curl handler for {}: [curl error]{}", unit.srcUrl,
                                            curl_multi_strerror(refusal)),
                     .customId = unit.customId,
                     .curlMultiCode = refusal});
    } else {
        notifyError(
            {ErrorCode::Network, "Unable to download file", unit.customId, download.transfer().result()});
    }
}

void Downloader::clearBatchDownloadData(Group& group) {
    group.clear();
}

void Downloader::downloadProgressFunc(ProgressData& record, double total, double downloaded) {
    if (record.total == 0) record.total = total;
    // Calls without new bytes stay silent. After 400 of 1000 is reported, a second 400 is dropped,
    // and a first call with 0 bytes only records the total.
    if (downloaded == record.downloaded) return;
    record.downloaded = downloaded;
    notifyProgress(record);
}

void Downloader::batchDownloadProgressFunc(ProgressData& record, double total, double downloaded) {
    // A file's success is told once it is verified and named, by finishBatchFile, not at its last byte.
    downloadProgressFunc(record, total, downloaded);
}

void Downloader::setPaused(bool paused) {
    const std::scoped_lock lock(pauseMutex_);
    paused_ = paused;
    // A new pause wakes the waiters too, but their condition sends them back to sleep.
    pauseEnded_.notify_all();
}

bool Downloader::checkForPause(std::unique_lock<std::mutex>* folder) {
    std::unique_lock lock(pauseMutex_);
    while (paused_) {
        // A paused batch lets go of its folder, so that another manager of it never waits for the pause.
        if (folder) folder->unlock();
        pauseEnded_.wait(lock, [this] { return !paused_; });
        if (!folder) continue;
        // The pause lock is let go before the folder is awaited. Otherwise setPaused, and abandon
        // with it, would block for as long as another batch holds the folder. A new pause may
        // begin meanwhile, hence the loop.
        lock.unlock();
        folder->lock();
        lock.lock();
    }
    return !stop_.stop_requested();
}

void Downloader::notifyProgress(const ProgressData& data) {
    // The values are copied here, so the worker may go on changing its record while the report
    // waits.
    post(&Callbacks::progress, data.total, data.downloaded, data.url, data.customId);
}

void Downloader::notifyError(Error error) {
    post(&Callbacks::error, std::move(error));
}

void Downloader::notifyEasyError(int easyCode, const std::string& customId) {
    const std::string reason = curl_easy_strerror(static_cast<CURLcode>(easyCode));
    notifyError({ErrorCode::CurlEasy, "Unable to download file: [curl error]" + reason, customId, easyCode});
}

}  // namespace assets_manager::kivra
