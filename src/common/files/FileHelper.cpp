#include "common/files/FileHelper.h"

#include "engine/files/Files.h"

namespace common::FileHelper {

std::string combinePaths(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return std::string(a).append(b);
    if (a.ends_with('/')) a.remove_suffix(1);
    if (b.starts_with('/')) b.remove_prefix(1);
    return std::string(a).append("/").append(b);
}

std::string combinePaths(const std::vector<std::string>& paths) {
    std::string combined;
    for (const std::string& path : paths) combined = combinePaths(combined, path);
    return combined;
}

std::string findIn(const std::vector<std::string>& folders, std::string_view name) {
    for (const std::string& folder : folders) {
        if (std::string path = combinePaths(folder, name); kivra::files::exists(path)) return path;
    }
    return "";
}

}  // namespace common::FileHelper
