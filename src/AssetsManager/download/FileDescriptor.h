#pragma once

#include <functional>

#include "AssetsManager/download/Downloader.h"
#include "AssetsManager/download/PartialFile.h"
#include "AssetsManager/download/Transfer.h"

namespace assets_manager::kivra {

/// A transfer and the partial file that it fills.
class Downloader::FileDescriptor {
public:
    using Progress = std::function<void(const ProgressData&)>;

    /// The unit must outlive it.
    FileDescriptor(const DownloadUnit& unit, PartialFile::Start start, int connectionTimeout,
                   Progress progress);

    const DownloadUnit& unit() const { return unit_; }
    PartialFile& file() { return file_; }
    Transfer& transfer() { return transfer_; }

    /// Judges the file after a run of the transfer. True when it was continued in vain and has been emptied,
    /// so that the transfer must run again.
    bool review();
    /// Gives a sound file its name. A file whose digest is wrong is removed; any other stays partial.
    bool commit();

private:
    enum class Verdict { Incomplete, Corrupt, Sound };

    bool fileWriteFunc(std::string_view bytes);
    Verdict judge() const;

    const DownloadUnit& unit_;
    PartialFile file_;
    Transfer transfer_;
    Progress progress_;
    std::int64_t resumedAt_ = file_.size();
    Verdict verdict_ = Verdict::Incomplete;
};

}  // namespace assets_manager::kivra
