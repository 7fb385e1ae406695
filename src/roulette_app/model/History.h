#pragma once

#include <string>
#include <vector>

namespace roulette_app {

/// The last winning numbers of one player at one game, kept in the user defaults.
class History {
public:
    static constexpr std::size_t kLength = 13;

    /// Oldest first.
    const std::vector<int>& numbers() const { return numbers_; }

    /// Replaces the numbers by those that are stored. Whatever is no whole number there is skipped.
    void load(const std::string& userName, const std::string& appName);
    /// Appends a number, and stores the history where it was loaded from.
    void record(int number);
    /// Forgets the numbers; those that are stored stay.
    void clear() { numbers_.clear(); }

private:
    void append(int number);

    std::string key_;
    std::vector<int> numbers_;
};

}  // namespace roulette_app
