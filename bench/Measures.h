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

/// The same for two that time themselves. One time that is NaN makes both medians so.
Comparison compareMeasures(int rounds, const std::function<double()>& work,
                           const std::function<double()>& floor);

/// Takes a measure in a fresh copy of this process, which must have no threads yet. NaN when it dies.
double measuredApart(const std::function<double()>& measure);

/// How often this thread allocates, by `new` or `malloc`, during `work`.
size_t allocationsOf(const std::function<void()>& work);

}  // namespace bench
