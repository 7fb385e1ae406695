#include "AssetsManager/update/Storage.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "AssetsManager/download/PartialFile.h"
#include "common/text/Utils.h"
#include "engine/files/Files.h"

namespace assets_manager::kivra {
namespace {

namespace files = ::kivra::files;

constexpr char kVersionFile[] = "version.manifest";
constexpr char kManifestFile[] = "project.manifest";
constexpr char kTempManifestFile[] = "project.manifest.temp";
constexpr char kMarkerFile[] = "project.updating";
constexpr char kPartialFolder[] = "project.partial";

/// The updater's own files, and the temporary files through which they are replaced.
bool isOwnName(const std::string& name) {
    static constexpr std::array kOwnNames{+kVersionFile, +kManifestFile, +kTempManifestFile, +kMarkerFile,
                                          +kPartialFolder};
    return std::ranges::any_of(kOwnNames,
                               [&](const std::string own) { return name == own || name == own + ".temp"; });
}

}  // namespace

std::optional<std::string> confine(std::string_view path) {
    if (path.find('\0') != path.npos) return std::nullopt;
    std::vector<std::string> steps;
    for (std::string& step : common::Utils::split(path, '/')) {
        if (step == "..") {
            if (steps.empty()) return std::nullopt;
            steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(std::move(step));
        }
    }
    if (!steps.empty() && isOwnName(steps.front())) return std::nullopt;
    return common::Utils::toString(steps);
}

std::string basename(std::string_view path) {
    return std::string(path.substr(0, path.find_last_of("/\\")));
}

Storage::Storage(const std::string& folder) : folder_(normalise(folder)) {
    files::createFolder(folder_);
}

std::string Storage::normalise(const std::string& folder) {
    const std::string absolute = folder.starts_with('/') ? folder : files::writableFolder() + folder;
    std::string normal = std::filesystem::path(absolute).lexically_normal().string();
    if (!normal.ends_with('/')) normal += '/';
    return normal;
}

std::string Storage::versionFile() const {
    return folder_ + kVersionFile;
}

std::string Storage::manifestFile() const {
    return folder_ + kManifestFile;
}

std::string Storage::tempManifestFile() const {
    return folder_ + kTempManifestFile;
}

std::string Storage::markerFile() const {
    return folder_ + kMarkerFile;
}

std::string Storage::partialFolder() const {
    return folder_ + kPartialFolder + '/';
}

std::string Storage::partialFileOf(const std::string& path) const {
    return partialFolder() + PartialFile::nameFor(folder_ + path);
}

std::string Storage::stagedFileOf(const std::string& path) const {
    return partialFolder() + PartialFile::nameFor("unpacking " + folder_ + path);
}

void Storage::removeFile(const std::string& path) const {
    if (::unlink((folder_ + path).c_str()) != 0 && errno == EISDIR) ::rmdir((folder_ + path).c_str());
    for (auto slash = path.rfind('/'); slash != path.npos; slash = path.rfind('/', slash - 1)) {
        if (::rmdir((folder_ + path.substr(0, slash)).c_str()) != 0) return;
    }
}

void Storage::keepPartialFilesOf(const std::set<std::string>& paths) const {
    std::set<std::string> kept;
    for (const std::string& path : paths) kept.insert(PartialFile::nameFor(folder_ + path));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(partialFolder(), error)) {
        if (!kept.contains(entry.path().filename())) std::filesystem::remove_all(entry.path(), error);
    }
}

void Storage::removeEverything() const {
    files::remove(folder_);
    files::createFolder(folder_);
}

std::mutex& Storage::workLock() const {
    // Never destroyed, since a thread may still hold its lock while the process exits.
    static auto* const guard = new std::mutex;
    static auto* const locks = new std::map<std::string, std::unique_ptr<std::mutex>>;
    const std::scoped_lock lock(*guard);
    auto& found = (*locks)[folder_];
    if (!found) found = std::make_unique<std::mutex>();
    return *found;
}

}  // namespace assets_manager::kivra
