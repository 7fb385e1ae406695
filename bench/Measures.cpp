#include "bench/Measures.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The other forms of these operators end in the ones here.
void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(std::max<size_t>(size, 1));
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace bench {

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

Comparison compare(int rounds, const std::function<void()>& work, const std::function<void()>& floor) {
    std::vector<double> workTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        workTimes.push_back(secondsOf(work));
        floorTimes.push_back(secondsOf(floor));
    }
    return {median(std::move(workTimes)), median(std::move(floorTimes))};
}

size_t allocationsOf(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace bench
