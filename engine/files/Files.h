#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds, reads and writes files. Every function may be called from any thread.
///
/// A relative name is looked up in each search path in turn and last in the resource folder, so the resource
/// folder is searched even when there are no search paths. A relative search path lies in the resource
/// folder.
namespace kivra::files {

/// The read-only folder that ships with the library. The host names it before the start.
void setResourceFolder(std::string_view folder);

/// The folder for settings, caches and downloads. The host names it before the start; it is made if missing.
void setWritableFolder(std::string_view folder);
/// Absolute, and ends with a slash.
std::string writableFolder();

std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> paths);
/// Adds a path to be searched last.
void appendSearchPath(std::string path);
/// Makes a path the first to be searched; one that is listed already moves there.
void prependSearchPath(std::string path);

/// The full path of the regular file that `name` stands for; empty when there is none.
std::string find(std::string_view name);
bool exists(std::string_view name);

/// The whole content; nothing when the file is missing or unreadable. It logs nothing.
std::optional<std::string> tryRead(std::string_view name);
/// The whole content; empty when the file is missing or unreadable. It logs nothing.
std::string read(std::string_view name);

// What follows takes a path as it stands, without the search paths.

/// Replaces the file, making its folder if need be. After a crash it holds the old or the new content, whole.
bool write(const std::string& path, std::string_view content);
/// Replaces `to` if it exists.
bool rename(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that is in it. True when it is gone, or was never there.
bool remove(const std::string& path);
/// Makes the folder and its parents. True when it exists afterwards.
bool createFolder(const std::string& path);

}  // namespace kivra::files
