#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace assets_manager::kivra {

/// A file that is being written. Its bytes gather in "<path>.temp", and it takes its own name only when it
/// is whole and on disk. One that is neither committed nor discarded stays, and can be continued later.
class PartialFile {
public:
    enum class Start { Afresh, Continue };

    static std::string temporaryPathOf(const std::string& path) { return path + ".temp"; }
    /// Replaces a file in one step.
    static bool replace(const std::string& path, std::string_view content);

    /// Makes the folder if need be.
    PartialFile(std::string path, Start start);
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile();

    /// The errno of a failed opening; 0 when it is open.
    int openError() const { return openError_; }
    std::int64_t size() const { return size_; }

    bool append(std::string_view bytes);
    bool truncate();
    /// The digest of all that it holds, in lower-case hexadecimal; empty when that cannot be read.
    std::string md5() const;

    /// Lets the disk start on the bytes, so that committing several files waits for it only once.
    void startSync() const;
    bool commit();
    void discard();

private:
    bool close();

    std::string path_;
    int descriptor_ = -1;
    int openError_ = 0;
    std::int64_t size_ = 0;
};

}  // namespace assets_manager::kivra
