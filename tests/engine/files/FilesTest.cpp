#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/files/Files.h"
#include "tests/support/TempFolder.h"

namespace kivra {
namespace {

using namespace std::string_literals;

struct FilesTest : testing::Test {
    FilesTest() { files::setResourceFolder(resources.path()); }
    ~FilesTest() override { files::setSearchPaths({}); }

    /// Makes the kernel cut this process's writes short, as a full disk would.
    static void limitFileSize(rlim_t bytes) {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    test::TempFolder resources;
    test::TempFolder elsewhere;
};

TEST_F(FilesTest, SearchesThePathsInOrderAndTheResourceFolderLast) {
    resources.write("a.txt", "root");
    resources.write("game/a.txt", "game");
    const auto downloaded = elsewhere.write("a.txt", "downloaded");
    EXPECT_EQ(files::read("a.txt"), "root");

    files::setSearchPaths({"nowhere", "game"});
    files::appendSearchPath(elsewhere.path());
    EXPECT_EQ(files::read("a.txt"), "game");
    EXPECT_EQ(files::read("game/a.txt"), "game");
    EXPECT_EQ(files::read(downloaded), "downloaded");

    files::prependSearchPath(elsewhere.path());
    EXPECT_EQ(files::find("a.txt"), downloaded);
}

TEST_F(FilesTest, OnlyRegularFilesExist) {
    resources.write("folder/empty", "");
    EXPECT_EQ(files::tryRead("folder/empty"), "");
    for (const auto& name : {""s, "folder"s, "missing"s, "folder/empty\0.txt"s}) {
        EXPECT_FALSE(files::exists(name)) << name;
        EXPECT_EQ(files::tryRead(name), std::nullopt) << name;
    }
}

TEST_F(FilesTest, AKillInMidWriteLeavesTheOldFile) {
    const auto path = elsewhere.write("store", "old");
    const auto writeTooMuch = [&] {
        limitFileSize(4096);
        files::write(path, std::string(100'000, 'n'));
    };
    EXPECT_EXIT(writeTooMuch(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files::read(path), "old");
}

TEST_F(FilesTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
    elsewhere.write("taken/file", "");
    EXPECT_FALSE(files::write(elsewhere.path() + "taken", "a folder has this name"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);
}

}  // namespace
}  // namespace kivra
