#include "tests/AssetsManager/SlowSyncs.h"

#include <atomic>
#include <thread>

namespace assets_manager {
namespace {

std::atomic<std::chrono::milliseconds::rep> delayMs = 0;
std::atomic<int> begunSyncs = 0;

}  // namespace

SlowSyncs::SlowSyncs(std::chrono::milliseconds delay) {
    begunSyncs = 0;
    delayMs = delay.count();
}

SlowSyncs::~SlowSyncs() {
    delayMs = 0;
}

int SlowSyncs::begun() {
    return begunSyncs;
}

}  // namespace assets_manager

extern "C" {

int __real_fdatasync(int descriptor);

int __wrap_fdatasync(int descriptor) {
    using namespace assets_manager;
    if (const auto delay = delayMs.load()) {
        ++begunSyncs;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    return __real_fdatasync(descriptor);
}

}  // extern "C"
