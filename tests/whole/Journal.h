#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace whole {

/// The story of a run: its latest lines, how often each thing has happened, and a digest of it all.
class Journal {
public:
    void note(const std::string& line) {
        digest_ = std::hash<std::string>()(std::to_string(digest_) + line);
        remark(line);
    }
    /// Stays out of the digest: requests that run side by side reach the server in any order.
    void remark(const std::string& line) {
        latest_.push_back(line);
        if (latest_.size() > kLinesKept) latest_.pop_front();
    }
    void count(const std::string& what) { ++counts_[what]; }

    std::string latest() const { return fmt::format("{}\n", fmt::join(latest_, "\n")); }
    /// Two runs that went alike give the same text.
    std::string summary() const {
        std::string lines;
        for (const auto& [what, times] : counts_) lines += fmt::format("{:7} {}\n", times, what);
        return lines + fmt::format("digest {:016x}\n", digest_);
    }

private:
    static constexpr std::size_t kLinesKept = 400;

    std::deque<std::string> latest_;
    std::map<std::string, int> counts_;
    std::size_t digest_ = 0;
};

}  // namespace whole
