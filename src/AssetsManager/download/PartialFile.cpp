#include "AssetsManager/download/PartialFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/md5.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <span>
#include <utility>

#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;

int openForAppending(const std::string& path, PartialFile::Start start) {
    const int emptying = start == PartialFile::Start::Afresh ? O_TRUNC : 0;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | emptying, 0666);
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string hexOf(std::span<const unsigned char> digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string PartialFile::nameFor(std::string_view path) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(path.data(), path.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return hexOf(digest);
}

bool PartialFile::replace(const std::string& path, std::string_view content) {
    PartialFile file(path, path + ".temp", Start::Afresh);
    if (file.append(content) && file.commit()) return true;
    file.discard();
    return false;
}

PartialFile::PartialFile(std::string path, std::string partialPath, Start start)
    : path_(std::move(path)), partialPath_(std::move(partialPath)) {
    descriptor_ = openForAppending(partialPath_, start);
    if (descriptor_ < 0 && errno == ENOENT) {
        files::createFolder(folderOf(partialPath_));
        descriptor_ = openForAppending(partialPath_, start);
    }
    if (descriptor_ < 0) {
        openError_ = errno;
    } else if (!hash_ || !EVP_DigestInit_ex(hash_.get(), EVP_md5(), nullptr)) {
        hash_.reset();
    } else if (start == Start::Continue && !hashContent()) {
        truncate();
    }
}

PartialFile::~PartialFile() {
    close();
}

bool PartialFile::append(std::string_view bytes) {
    if (hash_) EVP_DigestUpdate(hash_.get(), bytes.data(), bytes.size());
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
    if (hash_ && !EVP_DigestInit_ex(hash_.get(), EVP_md5(), nullptr)) hash_.reset();
    return ::ftruncate(descriptor_, 0) == 0;
}

std::string PartialFile::md5() const {
    const Hash copy(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!hash_ || !copy || !EVP_MD_CTX_copy_ex(copy.get(), hash_.get())) return {};
    if (!EVP_DigestFinal_ex(copy.get(), digest.data(), nullptr)) return {};
    return hexOf(digest);
}

std::int64_t PartialFile::room() const {
    struct statvfs disk {};
    if (::fstatvfs(descriptor_, &disk) != 0) return 0;
    return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
}

void PartialFile::startSync() const {
    ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool PartialFile::seal() {
    sealed_ = sealed_ || (::fdatasync(descriptor_) == 0 && close());
    return sealed_;
}

bool PartialFile::commit() {
    if (!seal()) return false;
    return files::rename(partialPath_, path_) ||
           (files::createFolder(folderOf(path_)) && files::rename(partialPath_, path_));
}

void PartialFile::discard() {
    close();
    ::unlink(partialPath_.c_str());
}

bool PartialFile::hashContent() {
    std::array<char, 64 * 1024> block;
    for (std::int64_t offset = 0;;) {
        const ssize_t count = ::pread(descriptor_, block.data(), block.size(), offset);
        if (count < 0) return false;
        if (count == 0) return true;
        EVP_DigestUpdate(hash_.get(), block.data(), count);
        offset += count;
        size_ = offset;
    }
}

bool PartialFile::close() {
    return descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace assets_manager::kivra
