#pragma once

#include <string>

#include "tests/support/UpdateServer.h"

namespace test {

/// The bytes of a zip file, its entries stored as they are unless compressed. An entry named "*.link" is
/// marked as a symbolic link to its content.
std::string zipOf(const Files& entries, bool compressed = false);

}  // namespace test
