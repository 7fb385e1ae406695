#pragma once

#include <functional>

#include "AssetsManager/download/Downloader.h"
#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/download/Transfer.h"

namespace assets_manager::kivra {

/// A transfer and the partial file that it fills.
class Downloader::FileDescriptor {
public:
    /// Takes the file's record, and the total and downloaded counts after a write.
    using Progress = std::function<void(ProgressData& record, double total, double downloaded)>;

    struct Settings {
        /// Where the partial file gathers.
        std::string partialPath;
        PartialFile::Start start = PartialFile::Start::Afresh;
        int connectionTimeout = 0;
        /// A file that is announced or grows larger fails, and so does one that would not fit on the disk.
        std::int64_t mostBytes = 0;
    };

    /// The unit must outlive it.
    FileDescriptor(const DownloadUnit& unit, Settings settings, Progress progress);

    const DownloadUnit& unit() const { return unit_; }
    PartialFile& file() { return file_; }
    Transfer& transfer() { return transfer_; }

    /// Judges the file after a run of the transfer. True when it was continued in vain and has been emptied,
    /// so that the transfer must run again.
    bool review();
    /// Puts a sound file on the disk, so that `commit` only names it. Any thread may call it.
    void seal();
    /// Gives a sound file its name. A file whose digest is wrong, or that is too large, is removed; any other
    /// stays partial.
    bool commit();

private:
    enum class Verdict { Incomplete, Corrupt, TooLarge, Sound };

    bool fileWriteFunc(std::string_view bytes);
    bool fits(std::string_view bytes) const;
    Verdict judge() const;

    const DownloadUnit& unit_;
    PartialFile file_;
    Transfer transfer_;
    Progress progress_;
    ProgressData record_;
    std::int64_t mostBytes_;
    bool tooLarge_ = false;
    std::int64_t resumedAt_ = file_.size();
    Verdict verdict_ = Verdict::Incomplete;
};

}  // namespace assets_manager::kivra
