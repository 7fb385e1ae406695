/*
 * Turns running byte counts, kept by file, into one percentage for the whole batch, beside a
 * second percentage that goes by finished files.
 */
#include "AssetsManager/update/UpdateProgress.h"

#include <algorithm>
#include <utility>

namespace assets_manager::kivra {

bool UpdateProgress::onBytes(const std::string& file, double total, double received) {
    const int before = static_cast<int>(percent());
    const auto [entry, isFirstReport] = receivedByFile_.try_emplace(file);
    if (isFirstReport) total_ += total;
    // `received` is the file's count so far, so only its growth is added: reports of 30 and then
    // 50 add 30 and 20.
    received_ += received - std::exchange(entry->second, received);
    return static_cast<int>(percent()) != before;
}

float UpdateProgress::percent() const {
    if (receivedByFile_.size() < fileCount_ || total_ <= 0) return 0;
    return static_cast<float>(std::min(100 * received_ / total_, 100.0));
}

float UpdateProgress::percentByFile() const {
    return fileCount_ == 0 ? 0 : 100.f * static_cast<float>(filesDone_) / static_cast<float>(fileCount_);
}

}  // namespace assets_manager::kivra
