#pragma once

#include <string>

#include "tests/support/UpdateServer.h"

namespace test_support {

/// The bytes of a zip file. An entry named "*.link" is marked as a symbolic link to its content.
std::string zipOf(const Files& entries);

}  // namespace test_support
