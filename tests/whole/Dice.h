#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace whole {

/// All the chance of a run. The standard's distributions differ between libraries, so none is used.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    /// From 0 up to 1.
    float share() { return static_cast<float>(below(kShareSteps)) / kShareSteps; }
    auto pick(const auto& choices) { return std::data(choices)[below(std::size(choices))]; }

private:
    static constexpr std::size_t kShareSteps = 10'000;

    std::mt19937 engine_;
};

}  // namespace whole
