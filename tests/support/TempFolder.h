#pragma once

#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that is removed with all in it when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Absolute, and ends with a slash.
    const std::string& path() const { return path_; }
    /// Writes a file below the folder and gives its full path.
    std::string write(std::string_view name, std::string_view content) const;
    /// Empty when the file is missing.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace test
