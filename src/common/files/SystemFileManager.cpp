#include "common/files/SystemFileManager.h"

#include "common/files/FileHelper.h"
#include "common/text/Brands.h"
#include "contract/Assertion.h"
#include "engine/files/Files.h"

namespace common {
namespace {

using FileHelper::combinePaths;

constexpr char kCommonRoot[] = "RudoruDivor";
constexpr char kSystemFolder[] = "System";

}  // namespace

ISystemFileManager* ISystemFileManager::instance() {
    return SystemFileManager::GetInstance();
}

std::string SystemFileManager::findSystemFile(std::string_view name) const {
    const PathesInfo folders = systemFolders();
    return FileHelper::findIn({folders.writable, folders.brand, folders.common}, name);
}

std::string SystemFileManager::getSystemFile(std::string_view name) const {
    std::string path = findSystemFile(name);
    verify(!path.empty());
    return path;
}

SystemFileManager::PathesInfo SystemFileManager::roots() {
    const std::string brand = Brands::getBrandName();
    return {.writable = combinePaths(kivra::files::writableFolder(), brand),
            .brand = brand,
            .common = kCommonRoot};
}

SystemFileManager::PathesInfo SystemFileManager::systemFolders() {
    const PathesInfo root = roots();
    return {.writable = combinePaths(root.writable, kSystemFolder),
            .brand = combinePaths(root.brand, kSystemFolder),
            .common = combinePaths(root.common, kSystemFolder)};
}

}  // namespace common
