#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ICore;
}

namespace common {

class IResourceLoader;

namespace FileHelper {

/// Joins two paths with exactly one slash; an empty one adds nothing.
std::string combinePaths(std::string_view a, std::string_view b);
std::string combinePaths(const std::vector<std::string>& paths);

/// The path of the file in the first of the folders that has it; empty when none does.
std::string findIn(const std::vector<std::string>& folders, std::string_view name);

/// A loader over the folders that an app was given.
std::unique_ptr<IResourceLoader> createResourceLoader(core::ICore* core, bool withSystemFolders);
std::unique_ptr<IResourceLoader> createResourceLoader(std::string branded, std::string common,
                                                      std::string writable, bool withSystemFolders);

/// This platform backs nothing up, so there is nothing to exclude.
inline bool excludePathFromBackup(std::string_view /*path*/) {
    return true;
}

}  // namespace FileHelper
}  // namespace common
