// Times and counts.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

inline constexpr double kMegabyte = 1024 * 1024;

/// In seconds.
struct Comparison {
    double measured;
    double floor;
};

double secondsOf(const std::function<void()>& work);
double median(std::vector<double> samples);

/// The median times of the two, which take turns, so that a change in the machine's load falls on both.
Comparison compare(int rounds, const std::function<void()>& work, const std::function<void()>& floor);

/// How often this thread calls `operator new` during `work`.
size_t allocationsOf(const std::function<void()>& work);

}  // namespace bench
