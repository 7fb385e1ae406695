/*
 * Checks when queued callbacks and timers run, and what happens if they change or destroy the
 * object that is running them. Each step adds a letter to one string, so a comparison shows both
 * what ran and in which order. The plain queue runs when pumped, the asynchronous one on the next
 * frame, and the view queue at once unless an animation is running.
 */
#include <gmock/gmock.h>

#include "common/queues/AsyncQueue.h"
#include "common/queues/CasinoTimer.h"
#include "common/queues/UIQueue.h"
#include "engine/base/Scheduler.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

class Queues : public testing::Test {
protected:
    std::function<void()> note(char step) {
        return [this, step] { ran += step; };
    }

    test::Stage stage;
    std::string ran;
};

TEST_F(Queues, APumpAlsoRunsWhatItsCallbacksAppendUntilOneClears) {
    CallbackQueue queue;
    queue.push_back([&] {
        queue.push_back(note('b'));
        queue.push_back([&] { queue.clear(); });
        queue.push_back(note('x'));
    });
    queue.push_back(note('a'));
    // The first callback appends b, the clearing step and x behind the waiting a. So a and b run,
    // and the clear then drops x.
    queue.pump();
    EXPECT_EQ(ran, "ab");
    EXPECT_TRUE(queue.empty());
}

TEST_F(Queues, AnAsyncQueueRunsOnTheNextFrameAndIsScheduledOnlyMeanwhile) {
    AsyncQueue queue;
    // The second round shows that the queue schedules itself again after it has gone idle.
    for (const char step : {'a', 'b'}) {
        ran.clear();
        queue.push_back([&] { queue.push_back(note(step)); });
        EXPECT_EQ(ran, "");
        stage.runFrames();
        EXPECT_EQ(ran, std::string(1, step));
        EXPECT_EQ(kivra::scheduler().size(), 0U);
    }
}

TEST_F(Queues, ACallbackMayDestroyItsQueueAndNothingMoreRuns) {
    auto queue = std::make_unique<AsyncQueue>();
    // The queue is destroyed while it is running this callback, so it must not touch its own
    // members afterwards.
    queue->push_back([&] { queue.reset(); });
    queue->push_back(note('x'));
    stage.runFrames(2);
    EXPECT_EQ(ran, "");
    EXPECT_EQ(kivra::scheduler().size(), 0U);
}

TEST_F(Queues, ViewStepsWaitForEveryRunningAnimation) {
    UIQueue queue;
    queue.push_back(note('a'));
    queue.push_back([&] {
        queue.onStarted();
        queue.onStarted();
    });
    queue.push_back(note('b'));
    // Two animations were started, so the first end leaves one running and b has to wait.
    queue.onEnded();
    EXPECT_EQ(ran, "a");
    queue.onEnded();
    EXPECT_EQ(ran, "ab");
}

TEST_F(Queues, AnAnimationThatEndsAfterAResetIsOnlyReported) {
    UIQueue queue;
    queue.onStarted();
    queue.push_back(note('x'));
    // The reset forgets the running animation as well as the waiting x, so the end that follows
    // has no start to match.
    queue.reset();
    queue.onEnded();
    EXPECT_EQ(stage.countLogged("UIQueue.cpp function:onEnded"), 1);

    queue.push_back(note('a'));
    // If the unmatched end had taken the count to -1, this start would only bring it back to 0 and
    // x would run.
    queue.onStarted();
    queue.push_back(note('x'));
    EXPECT_EQ(ran, "a");
}

TEST_F(Queues, ATimerRepeatsUntilStoppedAndARestartReplacesIt) {
    CasinoTimer timer([&](float) { ran += 'x'; }, 1, false, "first");
    timer.start([&](float) { ran += 'a'; }, 1);
    // With an interval of one second, 2.5 seconds hold two ticks.
    stage.runSeconds(2.5);
    timer.stop();
    stage.runSeconds(2);
    EXPECT_EQ(ran, "aa");
    EXPECT_FALSE(timer.isStarted());
    // Stopping is final, unlike pausing: there is nothing left to resume.
    EXPECT_FALSE(timer.resume());
}

TEST_F(Queues, ATimerStartedPausedWaitsAndMayDestroyItself) {
    std::unique_ptr<CasinoTimer> timer;
    const auto once = [&](float) {
        // The timer is destroyed inside its own callback, which still uses its captures on the
        // next line.
        timer.reset();
        ran += 'a';
    };
    timer = std::make_unique<CasinoTimer>(once, 1, true);
    stage.runSeconds(3);
    EXPECT_TRUE(timer->isPaused());
    timer->resume();
    stage.runSeconds(3);
    EXPECT_EQ(ran, "a");
}

}  // namespace
}  // namespace common
