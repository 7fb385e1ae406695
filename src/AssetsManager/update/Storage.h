#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace assets_manager::kivra {

/// A path from a manifest or an archive, made relative to the package's folder and free of ".", ".." and
/// spare slashes; a leading "/" means that folder. Nothing when it would lead out of the folder, or when it
/// is or lies under one of the updater's own files and folders, which are no part of the package.
std::optional<std::string> confine(std::string_view path);

/// The part of a path before its last "/" or "\\", or the whole path when it has none.
std::string basename(std::string_view path);

/// The writable folder that a package is updated into, and the updater's own files in it.
class Storage {
public:
    /// A relative folder lies in the engine's writable folder. The folder is made. Two spellings of one
    /// folder
    /// ("pkg", "pkg/", "./pkg//") give the same storage, and the same work lock.
    explicit Storage(const std::string& folder);
    Storage() = default;

    /// The one spelling of a folder that `folder` gives: absolute, without "." or ".." steps or spare
    /// slashes, and ending with a slash.
    static std::string normalise(const std::string& folder);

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
    /// Where an archive's entry for a path waits until the whole archive is unpacked; never the path's
    /// partial file, which a later update could take for the beginning of a download.
    std::string stagedFileOf(const std::string& path) const;

    /// Each takes a confined path. Folders that a file leaves empty go with it; a folder goes when empty.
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
