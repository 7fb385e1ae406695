#pragma once

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace assets_manager::kivra {

/// A file that is being written. Its bytes gather in a partial file of another name, and it takes its own
/// name only when it is whole and on disk. One that is neither committed nor discarded stays, and can be
/// continued later. Its digest grows with it, so that a whole file is never read again.
class PartialFile {
public:
    enum class Start { Afresh, Continue };

    /// The name of the partial file of `path` in a folder that holds partial files alone: one name for each
    /// path, and the same in every process.
    static std::string nameFor(std::string_view path);
    /// Replaces a file in one step, through "<path>.temp" beside it. For the updater's own files, whose
    /// names no asset takes.
    static bool replace(const std::string& path, std::string_view content);

    /// Makes the partial file's folder if need be, and the file's own when it commits.
    PartialFile(std::string path, std::string partialPath, Start start);
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile();

    /// The errno of a failed opening; 0 when it is open.
    int openError() const { return openError_; }
    std::int64_t size() const { return size_; }
    const std::string& partialPath() const { return partialPath_; }
    /// The bytes that can still be written on its disk.
    std::int64_t room() const;

    bool append(std::string_view bytes);
    bool truncate();
    /// The digest of all that it holds, in lower-case hexadecimal; empty when that cannot be had.
    std::string md5() const;

    /// Lets the disk start on the bytes, so that committing several files waits for it only once.
    void startSync() const;
    /// Syncs and closes it; `commit` then only gives it its name.
    bool seal();
    bool commit();
    void discard();

private:
    using Hash = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

    bool hashContent();
    bool close();

    std::string path_;
    std::string partialPath_;
    int descriptor_ = -1;
    int openError_ = 0;
    std::int64_t size_ = 0;
    Hash hash_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    bool sealed_ = false;
};

}  // namespace assets_manager::kivra
