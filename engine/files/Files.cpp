#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace kivra::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string resources;
    std::string writable;
    std::vector<std::string> searchPaths;
};

std::mutex foldersMutex;
Folders folders;

Folders currentFolders() {
    const std::scoped_lock lock(foldersMutex);
    return folders;
}

std::string asAbsoluteFolder(std::string_view folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// As std::filesystem joins them, but without taking them apart: every label looks its font up.
std::string join(std::string folder, std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder.append(name);
}

/// An open file descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    bool sync() const { return ::fsync(number_) == 0; }

    std::optional<std::string> readAll() const {
        std::string content;
        char block[16 * 1024];
        while (const auto count = ::read(number_, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(block, count);
        }
        return content;
    }

    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const auto count = ::write(number_, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.remove_prefix(count);
        }
        return true;
    }

private:
    int number_;
};

}  // namespace

void setResourceFolder(std::string_view folder) {
    const std::scoped_lock lock(foldersMutex);
    folders.resources = asAbsoluteFolder(folder);
}

void setWritableFolder(std::string_view folder) {
    const std::scoped_lock lock(foldersMutex);
    folders.writable = asAbsoluteFolder(folder);
    createFolder(folders.writable);
}

std::string writableFolder() {
    return currentFolders().writable;
}

std::vector<std::string> searchPaths() {
    return currentFolders().searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    const std::scoped_lock lock(foldersMutex);
    folders.searchPaths = std::move(paths);
}

void appendSearchPath(std::string path) {
    const std::scoped_lock lock(foldersMutex);
    folders.searchPaths.push_back(std::move(path));
}

void prependSearchPath(std::string path) {
    const std::scoped_lock lock(foldersMutex);
    std::erase(folders.searchPaths, path);
    folders.searchPaths.insert(folders.searchPaths.begin(), std::move(path));
}

std::string find(std::string_view name) {
    if (name.find('\0') != name.npos) return {};
    Folders current = currentFolders();
    current.searchPaths.emplace_back();
    for (const auto& searchPath : current.searchPaths) {
        std::string candidate = join(join(current.resources, searchPath), name);
        if (isFile(candidate)) return candidate;
    }
    return {};
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::optional<std::string> tryRead(std::string_view name) {
    const Descriptor file(::open(find(name).c_str(), O_RDONLY | O_CLOEXEC));
    return file.isOpen() ? file.readAll() : std::nullopt;
}

std::string read(std::string_view name) {
    return tryRead(name).value_or("");
}

bool write(const std::string& path, std::string_view content) {
    const auto folder = fs::path(path).parent_path() / ".";
    createFolder(folder);

    std::string temporary = path + ".XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) return false;
    if (!file.writeAll(content) || !file.sync() || !rename(temporary, path)) {
        remove(temporary);
        return false;
    }
    // The new name outlasts a power cut only once its folder is on disk too.
    Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    return true;
}

bool rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool createFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

}  // namespace kivra::files
