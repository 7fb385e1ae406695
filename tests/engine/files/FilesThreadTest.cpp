#include <gtest/gtest.h>

#include <future>

#include "engine/files/Files.h"
#include "tests/support/TempFolder.h"

namespace kivra {
namespace {

TEST(FilesThreadTest, AnotherThreadReadsWhileTheSearchPathsChange) {
    const test::TempFolder resources;
    resources.write("System/config.json", "{}");
    files::setResourceFolder(resources.path());

    auto reader = std::async(std::launch::async, [] {
        for (int i = 0; i < 500; ++i) ASSERT_EQ(files::read("System/config.json"), "{}");
    });
    while (reader.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        files::setSearchPaths({"a/rather/long/search/path", "fonts"});
        files::prependSearchPath("UI");
        files::setSearchPaths({});
    }
}

}  // namespace
}  // namespace kivra
