/*
 * Keeps a short list of winning numbers in memory and writes it as space-separated text after each
 * new one. Call load before record, as load sets the storage key.
 */
#include "roulette_app/model/History.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/files/UserDefault.h"

namespace roulette_app {

void History::load(const std::string& userName, const std::string& appName) {
    key_ = userName + appName + "History";
    clear();
    std::istringstream stored(kivra::user_default::getString(key_));
    for (std::string token; stored >> token;) {
        int number = 0;
        const char* const end = token.data() + token.size();
        const auto parsed = std::from_chars(token.data(), end, number);
        // The whole token must parse: "17 x 4b -2 0" yields 17 and 0.
        if (parsed.ec == std::errc() && parsed.ptr == end && number >= 0) append(number);
    }
}

void History::record(int number) {
    append(number);
    kivra::user_default::setString(key_, fmt::format("{}", fmt::join(numbers_, " ")));
}

void History::append(int number) {
    numbers_.push_back(number);
    // A 14th number pushes out the oldest.
    if (numbers_.size() > kLength) numbers_.erase(numbers_.begin());
}

}  // namespace roulette_app
