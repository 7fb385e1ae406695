#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Scheduler.h"
#include "engine/base/Time.h"

namespace kivra {
namespace {

class Scheduling : public testing::Test {
protected:
    void run(int frames) {
        while (frames-- > 0) clock.update(kFrameSeconds);
    }
    Scheduler::Callback note(char letter) {
        return [this, letter](float) { trace += letter; };
    }

    Scheduler clock;
    std::string trace;
    int first = 0, second = 0, third = 0;
};

TEST_F(Scheduling, AFrameRunsUpdatesByPriorityThenTimersThenPostedTasks) {
    clock.runOnMainThread([&] { trace += 'e'; });
    clock.schedule(&first, "timer", 0, note('d'));
    clock.scheduleUpdate(&first, 1, note('b'));
    clock.scheduleUpdate(&first, 1, note('!'));
    clock.scheduleUpdate(&second, 1, note('c'));
    clock.scheduleUpdate(&third, -1, note('a'));
    run(2);
    EXPECT_EQ(trace, "abcdeabcd");
}

TEST_F(Scheduling, ATimerKeepsItsBeatButDoesNotCatchUpAfterALongFrame) {
    clock.schedule(this, "beat", 0.025f, note('x'));
    run(60);
    EXPECT_EQ(trace.size(), 40U);

    clock.update(10);
    clock.update(0);
    EXPECT_EQ(trace.size(), 41U);
}

TEST_F(Scheduling, ATimerOfTheSameKeyStartsOver) {
    clock.schedule(this, "wait", 1, note('a'));
    run(59);
    clock.schedule(this, "wait", 1, note('b'));
    run(59);
    EXPECT_EQ(trace, "");
    run(1);
    EXPECT_EQ(trace, "b");
}

TEST_F(Scheduling, APausedTargetLosesNoTimeAndHoldsNoOtherBack) {
    clock.schedule(&first, "timer", 1, note('a'));
    clock.schedule(&second, "timer", 1, note('b'));
    run(30);
    clock.pause(&first);
    run(60);
    EXPECT_TRUE(clock.isPaused(&first));
    clock.resume(&first);
    run(30);
    EXPECT_EQ(trace, "bab");
}

TEST_F(Scheduling, ACallbackMayRemoveItselfAndOthersAndStillUseWhatItCaptured) {
    const std::string word = "a word that is too long to be stored inline";
    clock.scheduleUpdate(&first, 0, [&, word](float) {
        clock.unscheduleAll(&first);
        clock.unscheduleUpdate(&second);
        trace += word;
    });
    clock.scheduleUpdate(&second, 1, note('!'));
    clock.schedule(&third, "timer", 0, [&, word](float) {
        clock.unschedule(&third, "timer");
        trace += word;
    });
    run(3);
    EXPECT_EQ(trace, word + word);
    EXPECT_EQ(clock.size(), 0U);
}

TEST_F(Scheduling, AOneShotTimerMayStartItselfAgainButNotWithinTheFrame) {
    std::function<void()> again = [&] {
        trace += clock.isScheduled(this, "once") ? '!' : 'x';
        clock.scheduleOnce(this, "once", 0, again);
    };
    clock.scheduleOnce(this, "once", 0, again);
    run(3);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(Scheduling, WhatACallbackCapturedMayUnscheduleAsItDies) {
    std::shared_ptr<void> owner(nullptr, [&](void*) { clock.unscheduleAll(&second); });
    clock.schedule(&first, "timer", 1, [owner = std::move(owner)](float) {});
    clock.schedule(&second, "timer", 1, note('!'));
    clock.unscheduleAll(&first);
    EXPECT_EQ(clock.size(), 0U);
}

}  // namespace
}  // namespace kivra
