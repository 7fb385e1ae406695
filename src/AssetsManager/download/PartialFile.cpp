#include "AssetsManager/download/PartialFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <utility>

#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;

int openForAppending(const std::string& path, PartialFile::Start start) {
    const int emptying = start == PartialFile::Start::Afresh ? O_TRUNC : 0;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | emptying, 0666);
}

}  // namespace

bool PartialFile::replace(const std::string& path, std::string_view content) {
    PartialFile file(path, Start::Afresh);
    if (file.append(content) && file.commit()) return true;
    file.discard();
    return false;
}

PartialFile::PartialFile(std::string path, Start start) : path_(std::move(path)) {
    descriptor_ = openForAppending(temporaryPathOf(path_), start);
    if (descriptor_ < 0 && errno == ENOENT) {
        files::createFolder(path_.substr(0, path_.rfind('/') + 1));
        descriptor_ = openForAppending(temporaryPathOf(path_), start);
    }
    if (descriptor_ < 0) {
        openError_ = errno;
    } else if (start == Start::Continue) {
        size_ = ::lseek(descriptor_, 0, SEEK_END);
    }
}

PartialFile::~PartialFile() {
    close();
}

bool PartialFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(written);
        size_ += written;
    }
    return true;
}

bool PartialFile::truncate() {
    size_ = 0;
    return ::ftruncate(descriptor_, 0) == 0;
}

std::string PartialFile::md5() const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!hash || !EVP_DigestInit_ex(hash.get(), EVP_md5(), nullptr)) return {};

    std::array<char, 64 * 1024> block;
    for (std::int64_t offset = 0; offset < size_;) {
        const ssize_t count = ::pread(descriptor_, block.data(), block.size(), offset);
        if (count <= 0) return {};
        EVP_DigestUpdate(hash.get(), block.data(), count);
        offset += count;
    }
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_DigestFinal_ex(hash.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void PartialFile::startSync() const {
    ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool PartialFile::commit() {
    return ::fdatasync(descriptor_) == 0 && close() && files::rename(temporaryPathOf(path_), path_);
}

void PartialFile::discard() {
    close();
    ::unlink(temporaryPathOf(path_).c_str());
}

bool PartialFile::close() {
    return descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace assets_manager::kivra
