#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Matches an ECMAScript regular expression against the whole text, and gives that text followed by each
/// capture group (empty when it took no part).
///
/// Its effort is bounded, so any text is safe. A match that would cost too much is no match, and so is a
/// pattern that does not compile.
std::optional<std::vector<std::string>> matchWhole(const std::string& pattern, std::string_view text);

}  // namespace common
