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

TEST(StorageTest, OneFolderHasOneSpellingAndOneLock) {
    const std::string folder = testing::TempDir() + "one-folder";
    const Storage plain(folder);
    for (const std::string& spelling :
         {folder + "/", folder + "//", folder + "/./", folder + "/../one-folder"}) {
        const Storage other(spelling);
        EXPECT_EQ(other.folder(), plain.folder()) << spelling;
        EXPECT_EQ(&other.workLock(), &plain.workLock()) << spelling;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace assets_manager::kivra
