/*
 * Creates a uniquely named folder under the test temp directory, resolves names against it by
 * simple joining, and removes it in the destructor.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files/Files.h"

namespace test {

TempFolder::TempFolder() : path_(testing::TempDir() + "slidergames-XXXXXX") {
    // mkdtemp replaces the six X's in place and needs them at the very end, so the slash can only
    // be added afterwards.
    EXPECT_NE(::mkdtemp(path_.data()), nullptr);
    path_ += '/';
}

TempFolder::~TempFolder() {
    kivra::files::remove(path_);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    auto file = path_ + std::string(name);
    EXPECT_TRUE(kivra::files::write(file, content)) << file;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return kivra::files::read(path_ + std::string(name));
}

}  // namespace test
