#pragma once

#include <string>
#include <string_view>

/// The player's few settings, kept in one property list in the writable folder. A setter has the change on
/// disk when it returns, so there is nothing to flush. Main thread only.
namespace kivra::user_default {

bool getBool(std::string_view key, bool fallback = false);
void setBool(std::string_view key, bool value);

std::string getString(std::string_view key, std::string_view fallback = {});
void setString(std::string_view key, std::string_view value);

}  // namespace kivra::user_default
