/*
 * Checks the data bus between apps. Publishing queues a message, and the next frame hands the
 * queue in order to the listeners of the other apps, matched by the data's type. The cases work
 * with two apps on one framework, Alice and Bob, and run the frames by hand.
 */
#include <gmock/gmock.h>

#include "contract/FrameworkMessages.h"
#include "core/Core.h"
#include "tests/framework/Framework.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Note : IData {
    explicit Note(std::string words) : text(std::move(words)) {}
    std::string text;
};

// A listener for the base type Note must hear this one too.
struct UrgentNote : Note {
    using Note::Note;
};

std::vector<std::string> textsOf(const std::vector<Note>& notes) {
    std::vector<std::string> texts;
    for (const Note& note : notes) texts.push_back(note.text);
    return texts;
}

class BusTest : public testing::Test {
protected:
    test::Stage stage;
    test::Framework framework{{}, test::Framework::withServices({})};
    test::TestApp& alice = framework.launch("Alice");
    test::TestApp& bob = framework.launch("Bob");
};

TEST_F(BusTest, DeliversAtTheNextFrameToEveryAppButTheSender) {
    auto& aliceHeard = alice.record<Note>();
    auto& bobHeard = bob.record<Note>();

    alice.core().publish<Note>("one");
    alice.core().publishData(nullptr);
    alice.core().publish<MemoryWarning>();
    alice.core().publish(UrgentNote("two"));
    // Without a sender there is nobody to leave out, so Alice hears this one as well.
    postAnonymousData(std::make_shared<Note>("to all"));
    EXPECT_THAT(bobHeard, IsEmpty());

    stage.runFrames();
    EXPECT_THAT(textsOf(aliceHeard), ElementsAre("to all"));
    ASSERT_THAT(textsOf(bobHeard), ElementsAre("one", "two", "to all"));
    EXPECT_EQ(bobHeard[0].senderId, alice.core().getDescriptor().id);
    EXPECT_EQ(bobHeard[0].senderName, "Alice");
}

TEST_F(BusTest, AnAnswerFollowsWhatWasQueuedBeforeItInTheSameFrame) {
    auto& heard = framework.probe().record<Note>();
    // Answers go to the end of the queue, so both stand behind "two", yet the same frame still
    // delivers them.
    const auto echo =
        bob.core().subscribe<Note>([&](Note& note) { bob.core().publish<Note>("re " + note.text); });

    alice.core().publish<Note>("one");
    alice.core().publish<Note>("two");
    stage.runFrames();

    EXPECT_THAT(textsOf(heard), ElementsAre("one", "two", "re one", "re two"));
}

TEST_F(BusTest, AListenerRemovedDuringADeliveryIsSilentAtOnceAndDeletedAfterIt) {
    ICore& core = bob.core();
    std::vector<std::string> calls;
    auto state = std::make_shared<std::string>("first");
    const std::weak_ptr<std::string> watched = state;
    int first = 0;
    Subscription second;
    // The listener removes itself while it runs and still reads its captured state afterwards, so
    // it must live until the delivery ends. Cancelling the second one silences it even for the
    // note being delivered. The weak pointer shows that the first is deleted in the end.
    first = core.addGenericDataListener<Note>([&, state = std::move(state)](Note&) {
        EXPECT_TRUE(core.removeDataListener(first));
        EXPECT_FALSE(core.removeDataListener(first));
        second.cancel();
        calls.push_back(*state);
    });
    second = core.subscribe<Note>([&](Note&) { calls.emplace_back("second"); });

    alice.core().publish<Note>("one");
    alice.core().publish<Note>("two");
    stage.runFrames();

    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(BusTest, RefusesBadListenersAndAnotherAppsRemoval) {
    int calls = 0;
    // The core takes over a listener it accepts, so this one is not deleted here. The invalid one
    // can stand on the stack because it is refused, which the id 0 tells.
    auto* listener = new GenericDataListener<Note>([&](Note&) { ++calls; });
    GenericDataListener<Note> invalid(nullptr);

    const int id = bob.core().addDataListener(listener);
    EXPECT_EQ(bob.core().addDataListener(listener), 0);
    EXPECT_EQ(bob.core().addDataListener(&invalid), 0);
    EXPECT_EQ(bob.core().addDataListener(nullptr), 0);
    EXPECT_FALSE(alice.core().removeDataListener(id));

    alice.core().publish<Note>("one");
    stage.runFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(BusTest, AClosedAppsListenersGoWithItAndItsSubscriptionsMayOutliveIt) {
    int calls = 0;
    bob.core().addGenericDataListener<Note>([&](Note&) { ++calls; });
    const Subscription held = bob.core().subscribe<Note>([&](Note&) { ++calls; });

    // The request stands before the note in the queue, so Bob is gone when the note is handed out
    // in the same frame.
    alice.core().publish<CloseApplicationRequest>("Bob");
    alice.core().publish<Note>("too late");
    stage.runFrames();

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(held);
}

TEST_F(BusTest, GoingToTheBackgroundDeliversAtOnceAndReturningAtTheNextFrame) {
    auto& notes = bob.record<Note>();
    auto& activity = bob.record<AppActivityStateChanged>();

    alice.core().publish<Note>("queued");
    // Entering the background empties the queue without a frame; the news of the return waits for
    // the next one.
    applicationDidEnterBackground();
    applicationWillEnterForeground();
    EXPECT_EQ(notes.size(), 1u);
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_FALSE(activity[0].active);

    stage.runFrames();
    ASSERT_EQ(activity.size(), 2u);
    EXPECT_TRUE(activity[1].active);
}

}  // namespace
}  // namespace core
