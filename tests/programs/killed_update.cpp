// killed_update PACKAGED_MANIFEST STORAGE STEP
//
// Updates a package, and is killed at the given step: the how-manieth write, rename or removal of a file.
// It exits with 0 when the update succeeded before that, or found the package up to date, and then prints
// the version that it holds: the new one, or the one it had when the server's files were the same. The
// linker sends those calls through here.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "AssetsManager/update/AssetsManagerEx.h"
#include "engine/base/Scheduler.h"

namespace {

std::atomic<int> stepsLeft;

bool isLastStep() {
    return --stepsLeft == 0;
}

}  // namespace

extern "C" {

ssize_t __real_write(int descriptor, const void* bytes, size_t size);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

ssize_t __wrap_write(int descriptor, const void* bytes, size_t size) {
    if (!isLastStep()) return __real_write(descriptor, bytes, size);
    __real_write(descriptor, bytes, size / 2);
    return std::raise(SIGKILL);
}

int __wrap_rename(const char* from, const char* to) {
    if (isLastStep()) std::raise(SIGKILL);
    const int result = __real_rename(from, to);
    return isLastStep() ? std::raise(SIGKILL) : result;
}

int __wrap_unlink(const char* path) {
    return isLastStep() ? std::raise(SIGKILL) : __real_unlink(path);
}

}  // extern "C"

int main(int, char** arguments) {
    using assets_manager::kivra::AssetsManagerEx;
    stepsLeft = std::atoi(arguments[3]);

    const auto manager = AssetsManagerEx::create(arguments[1], arguments[2]);
    manager->whenReady([&] { manager->update(); });
    while (manager->getState() < AssetsManagerEx::State::UpToDate) {
        kivra::scheduler().update(0);
        ::usleep(200);
    }
    if (manager->getState() != AssetsManagerEx::State::UpToDate) return EXIT_FAILURE;
    // The update is over: no step of the report is one to be killed at.
    stepsLeft = -1;
    std::printf("%s\n", manager->getLocalManifest().getVersion().c_str());
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
