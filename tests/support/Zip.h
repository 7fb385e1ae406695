#pragma once

#include <string>

#include "tests/support/UpdateServer.h"

namespace test {

/// The bytes of a zip file. An entry named "*.link" is marked as a symbolic link to its content.
std::string zipOf(const Files& entries);

}  // namespace test
