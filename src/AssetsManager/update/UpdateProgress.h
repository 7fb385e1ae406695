#pragma once

#include <string>
#include <unordered_map>

namespace assets_manager::kivra {

/// How far a batch of files has come, by bytes and by files.
class UpdateProgress {
public:
    explicit UpdateProgress(std::size_t fileCount = 0) : fileCount_(fileCount) {}

    /// Returns whether `percent` has reached another whole number.
    bool onBytes(const std::string& file, double total, double received);
    void onFileDone() { ++filesDone_; }

    /// By bytes. It stays 0 until every file has told its size.
    float percent() const;
    float percentByFile() const;

private:
    std::size_t fileCount_;
    std::size_t filesDone_ = 0;
    std::unordered_map<std::string, double> receivedByFile_;
    double received_ = 0;
    double total_ = 0;
};

}  // namespace assets_manager::kivra
