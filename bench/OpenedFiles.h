#pragma once

#include <functional>
#include <set>
#include <string>

namespace bench {

/// The full paths of the files below `folder` that any process opens while `work` runs.
std::set<std::string> filesOpenedBy(const std::function<void()>& work, const std::string& folder);

}  // namespace bench
