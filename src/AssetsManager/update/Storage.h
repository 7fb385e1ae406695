#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace assets_manager::kivra {

/// A path from a manifest or an archive, made relative to the package's folder and free of ".", ".." and
/// spare slashes; a leading "/" means that folder. Nothing when it would lead out of the folder, or into the
/// updater's folder of partial files, which is no part of the package.
std::optional<std::string> confine(std::string_view path);

/// The part of a path before its last "/" or "\\", or the whole path when it has none.
std::string basename(std::string_view path);

/// The writable folder that a package is updated into, and the updater's own files in it.
class Storage {
public:
    /// A relative folder lies in the engine's writable folder. The folder, which ends with a slash, is made.
    explicit Storage(const std::string& folder);
    Storage() = default;

    /// Absolute, and ends with a slash.
    const std::string& folder() const { return folder_; }
    std::string versionFile() const;
    /// Describes what is installed.
    std::string manifestFile() const;
    /// The remote manifest, until it is installed.
    std::string tempManifestFile() const;
    /// Exists from the start of an update to its success.
    std::string markerFile() const;
    /// Holds the beginnings of files, and nothing else; no confined path leads into it. Ends with a slash.
    std::string partialFolder() const;
    /// Where the beginning of the file at a path gathers.
    std::string partialFileOf(const std::string& path) const;

    /// Whether a confined path would overwrite one of those four.
    static bool isOwnFile(std::string_view path);

    /// Each takes a confined path. Folders that a file leaves empty go with it.
    void removeFile(const std::string& path) const;
    /// Removes every partial file but those of these confined paths.
    void keepPartialFilesOf(const std::set<std::string>& paths) const;
    void removeEverything() const;

    /// Held by every thread that works in the folder, for the whole of its work. A manager's threads outlive
    /// it, so the next manager of the same folder would otherwise plan or unpack while they still write.
    std::mutex& workLock() const;

private:
    std::string folder_;
};

}  // namespace assets_manager::kivra
