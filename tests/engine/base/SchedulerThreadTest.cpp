#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "engine/base/Scheduler.h"

namespace kivra {
namespace {

TEST(RunOnMainThread, RunsEveryThreadsTasksOnceInOrderOnTheMainThread) {
    constexpr int kTasks = 2000;
    const auto mainThread = std::this_thread::get_id();
    Scheduler clock;
    std::array<int, 4> done{};

    std::vector<std::jthread> posters;
    for (int& count : done) {
        posters.emplace_back([&] {
            for (int task = 0; task < kTasks; ++task) {
                clock.runOnMainThread([&, task] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(count++, task);
                });
            }
        });
    }
    while (done != std::array{kTasks, kTasks, kTasks, kTasks}) clock.update(0);
}

}  // namespace
}  // namespace kivra
