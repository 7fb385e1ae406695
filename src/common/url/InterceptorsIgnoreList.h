#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/Utils.h"

namespace common {

/// The interceptors that are not to act on a page.
class InterceptorsIgnoreList {
public:
    /// Appends names separated by commas.
    bool deserialize(std::string_view text) {
        Utils::split(text, ',', names_);
        return true;
    }

    /// Whether the first name is "*".
    bool isIgnoreAll() const { return !names_.empty() && names_.front() == "*"; }
    bool isIgnoredInterceptor(std::string_view name) const {
        return isIgnoreAll() || std::ranges::find(names_, name) != names_.end();
    }

private:
    std::vector<std::string> names_;
};

}  // namespace common
