#pragma once

#include <string>
#include <string_view>

namespace web_view {

/// The scheme, host and port of an http or https URL, in lower case and without a default port. Empty for
/// any other URL. A user name stays a part of it, so that no way of writing one can borrow another's host.
std::string originOf(std::string_view url);

inline bool isWebUrl(std::string_view url) {
    return !originOf(url).empty();
}

}  // namespace web_view
