/*
 * Times work on a steady clock, takes medians and counts allocations. The count comes from the
 * malloc, calloc and realloc defined here, which raise a counter for the calling thread and pass
 * the request on to glibc; the difference of the counter before and after some work is its number
 * of allocations. A measure that needs a process of its own runs in a forked child, which sends
 * its result back through a pipe.
 */
#include "bench/Measures.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

thread_local size_t allocations = 0;

}  // namespace

// These stand in for the C library's, for `operator new` and every loaded library too.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(memory, size);
}

}  // extern "C"

namespace bench {

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, which the search may reorder. There must be at least one sample. Of an even number
// it gives the upper of the middle two: for 1, 2, 3, 4 the index is 2 and the median 3.
double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

Comparison compare(int rounds, const std::function<void()>& work, const std::function<void()>& floor) {
    return compareMeasures(
        rounds, [&] { return secondsOf(work); }, [&] { return secondsOf(floor); });
}

Comparison compareMeasures(int rounds, const std::function<double()>& work,
                           const std::function<double()>& floor) {
    std::vector<double> workTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        workTimes.push_back(work());
        floorTimes.push_back(floor());
        // The sum is NaN when either time is. It must not reach the median, since NaN has no place
        // in an order.
        if (std::isnan(workTimes.back() + floorTimes.back())) return {NAN, NAN};
    }
    return {median(std::move(workTimes)), median(std::move(floorTimes))};
}

double measuredApart(const std::function<double()>& measure) {
    double result = NAN;
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        // `_Exit` skips the exit handlers and the buffered output that the child inherited from
        // its parent.
        std::_Exit(write(channel[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held the writing end, the read below would wait forever for a child that
    // died without writing.
    close(channel[1]);
    if (read(channel[0], &result, sizeof result) != sizeof result) result = NAN;
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return result;
}

size_t allocationsOf(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace bench
