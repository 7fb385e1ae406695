/*
 * Checks the order in which a signal calls its handlers, how their results combine, and how it
 * copes with changes made during a trigger. Handlers add their letter to a string, and the
 * connections returned by connect switch them off, remove them or stop a trigger. The aggregator
 * makes a trigger succeed if one of the handlers that ran returned true.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/signals/Signal.h"

namespace simpsig {
namespace {

class Signals : public testing::Test {
protected:
    std::function<bool()> note(char name, bool result = false) {
        return [this, name, result] {
            ran += name;
            return result;
        };
    }

    // An optional lets a handler destroy the signal in the middle of a trigger.
    std::optional<Signal2<aggregator::AnySucceeded>> signal{std::in_place};
    std::string ran;
};

TEST_F(Signals, EveryEnabledHandlerRunsInOrderAndAnySuccessCounts) {
    EXPECT_FALSE(signal->trigger());
    Connection b = signal->connect(note('b', true));
    const Connection c = signal->connect(note('c'));
    const Connection a = signal->connectFirst(note('a'));
    Connection moved;
    // The move hands over control of the handler, so it is now switched off through the new
    // object.
    moved = std::move(b);

    EXPECT_TRUE(signal->trigger());
    moved.setEnabled(false);
    // Only b returned true, so without it the trigger fails. The two runs add abc and then ac.
    EXPECT_FALSE(signal->trigger());
    EXPECT_EQ(ran, "abcac");
}

TEST_F(Signals, StoppingEndsOnlyTheCurrentTrigger) {
    // Declared before it is assigned, because the handler refers to its own connection.
    Connection stopper;
    stopper = signal->connect([&] {
        stopper.stopPropagation();
        return true;
    });
    const Connection b = signal->connect(note('b'));
    EXPECT_TRUE(signal->trigger());
    EXPECT_EQ(ran, "");

    stopper.disconnect();
    signal->trigger();
    EXPECT_EQ(ran, "b");
}

TEST_F(Signals, ANestedTriggerAfterDisconnectionsLeavesTheOuterOneWhole) {
    Connection first, second, late;
    first = signal->connect([&] {
        first.disconnect();
        second.disconnect();
        late = signal->connectFirst(note('n'));
        ran += '(';
        signal->trigger();
        ran += ')';
        return false;
    });
    second = signal->connect(note('x'));
    const Connection c = signal->connect(note('c'));
    const Connection d = signal->connect(note('d'));

    signal->trigger();
    // The inner trigger runs n, c and d. The outer one then goes on with c and d: x is
    // disconnected, and n was put in front of the place already reached.
    EXPECT_EQ(ran, "(ncd)cd");
}

TEST_F(Signals, AHandlerMayDestroyTheSignal) {
    const Connection destroyer = signal->connect([&] {
        signal.reset();
        return true;
    });
    const Connection never = signal->connect(note('x'));
    // The result must outlast the signal, as the handler that returns true has just destroyed it.
    EXPECT_TRUE(signal->trigger());
    EXPECT_EQ(ran, "");
    EXPECT_FALSE(never.isConnected());
}

}  // namespace
}  // namespace simpsig
