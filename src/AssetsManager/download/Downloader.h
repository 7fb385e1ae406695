#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "AssetsManager/download/DownloadUnit.h"

namespace assets_manager::kivra {

class Connections;
class Transfer;

/// Fetches files over http and https. A file succeeds once it is whole, matches its digest and has taken its
/// name; until then it gathers in a folder of partial files, under a name of its own there. A file fails
/// when its announced length or its bytes would not fit on the disk. Reports reach the callbacks on the main
/// thread, at a later frame.
///
/// Hold it in a shared pointer. Its threads hold it too, and `abandon` lets them go: they abort their
/// transfers, leave a pause, and end in their own time, for a sync may keep the disk busy for long; no report
/// follows. Each thread holds the work lock of the folder that it writes in for the whole of its work.
class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    using DownloadUnit = kivra::DownloadUnit;

    /// A batch is fetched in groups of this many files, one group after the other.
    static constexpr std::size_t kGroupSize = 20;

    enum class ErrorCode { CreateFile = 0, Network = 1, CurlMulti = 5, CurlEasy = 6, InvalidUrl = 7 };

    struct Error {
        ErrorCode code;
        std::string message;
        std::string customId;
        int curlEasyCode = 0;
        int curlMultiCode = 0;
    };

    /// Each may be empty.
    struct Callbacks {
        std::function<void(const Error&)> error;
        std::function<void(double total, double downloaded, const std::string& url,
                           const std::string& customId)>
            progress;
        std::function<void(const std::string& url, const std::string& storagePath,
                           const std::string& customId)>
            success;
    };

    /// The partial files gather in `partialFolder`, which ends with a slash and holds nothing else. The lock
    /// must outlive every thread.
    Downloader(Callbacks callbacks, std::string partialFolder, std::mutex& workLock)
        : callbacks_(std::move(callbacks)), partialFolder_(std::move(partialFolder)), workLock_(workLock) {}
    ~Downloader();

    /// Stops the transfers and every report, at once; the threads end by themselves. Main thread only.
    void abandon();

    /// In seconds; a negative time is refused.
    void setConnectionTimeout(int seconds);
    int getConnectionTimeout() const { return connectionTimeout_; }

    /// A single file that fails leaves nothing behind. It is an answer, and so fails when larger than the
    /// engine's cap on one.
    void downloadAsync(const std::string& url, const std::string& storagePath, const std::string& customId);
    void downloadSync(const std::string& url, const std::string& storagePath, const std::string& customId);

    /// Reports each file, and last a success with the batch's id, whatever failed. A file that broke off
    /// stays partial, for a later batch to resume.
    void batchDownloadAsync(DownloadUnits units, const std::string& batchId);
    void batchDownloadSync(const DownloadUnits& units, const std::string& batchId);

    /// Fails when the answer does not fit. The buffer must last until the final report.
    void downloadToBufferAsync(const std::string& url, std::span<char> buffer, const std::string& customId);
    void downloadToBufferSync(const std::string& url, std::span<char> buffer, const std::string& customId);

    /// The length that the server announces, or -1. It waits for the answer.
    std::int64_t getContentSize(const std::string& url) const;
    static std::string getFileNameFromUrl(const std::string& url);

    /// Holds a batch before its next group.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

private:
    class FileDescriptor;
    struct StreamData;

    /// Both counts include what was there before a resumption. The total is 0 while unknown.
    struct ProgressData {
        std::string customId;
        std::string url;
        double downloaded = 0;
        double total = 0;
    };

    using Group = std::vector<std::unique_ptr<FileDescriptor>>;

    void runAsync(std::function<void()> work);
    /// Holds `folder`, when there is one, but while paused.
    void batchDownload(const DownloadUnits& units, const std::string& batchId,
                       std::unique_lock<std::mutex>* folder);
    Connections connect() const;
    std::string partialPathOf(const DownloadUnit& unit) const;
    std::unique_ptr<FileDescriptor> prepareDownload(
        const DownloadUnit& unit, bool resume, std::int64_t mostBytes,
        std::function<void(ProgressData&, double, double)> progress);
    /// Runs the transfer for its header alone, and tells whether it succeeded.
    static bool prepareHeader(Connections& connections, Transfer& transfer);
    bool supportsResuming(Connections& connections, const DownloadUnits& units) const;
    /// Runs the group's transfers until each file is sound or has failed.
    void groupBatchDownload(Connections& connections, const Group& group);
    void runTransfers(Connections& connections, const std::vector<FileDescriptor*>& downloads);
    /// Puts the sound files of a group on the disk.
    static void sealSideBySide(const Group& group);
    /// Gives a file its name, and reports it.
    void finishBatchFile(FileDescriptor& download);
    /// Releases a group's files and transfers.
    static void clearBatchDownloadData(Group& group);

    /// Each takes a file's progress record: the total is kept once known, and a new count is reported.
    void downloadProgressFunc(ProgressData& record, double total, double downloaded);
    void batchDownloadProgressFunc(ProgressData& record, double total, double downloaded);

    void setPaused(bool paused);
    /// Waits while paused, and lets go of `folder` meanwhile. False once the downloader is abandoned.
    bool checkForPause(std::unique_lock<std::mutex>* folder);

    template <class Callback, class... Args>
    void post(Callback Callbacks::*callback, Args... args);
    void notifyProgress(const ProgressData& data);
    void notifyError(Error error);
    void notifyEasyError(int easyCode, const std::string& customId);

    const Callbacks callbacks_;
    const std::string partialFolder_;
    std::atomic<int> connectionTimeout_ = 5;
    std::stop_source stop_;
    std::mutex pauseMutex_;
    std::condition_variable pauseEnded_;
    bool paused_ = false;
    std::mutex& workLock_;
};

}  // namespace assets_manager::kivra
