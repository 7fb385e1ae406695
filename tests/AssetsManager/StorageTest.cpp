#include <gtest/gtest.h>

#include <filesystem>

#include "AssetsManager/update/Storage.h"

namespace assets_manager::kivra {
namespace {

TEST(StorageTest, AFolderGivenWithoutItsFinalSlashStillHoldsItsOwnFiles) {
    const std::string folder = testing::TempDir() + "storage-without-slash";
    const Storage storage(folder);
    EXPECT_EQ(storage.folder(), folder + "/");
    for (const std::string& file : {storage.versionFile(), storage.manifestFile(), storage.tempManifestFile(),
                                    storage.markerFile(), storage.partialFileOf("x")}) {
        EXPECT_EQ(file.rfind(folder + "/", 0), 0u) << file;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace assets_manager::kivra
