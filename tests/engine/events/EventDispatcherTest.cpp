#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "tests/support/Stage.h"

namespace kivra {
namespace {

class Events : public testing::Test {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { trace += letter; };
    }

    /// A node that notes its name at the start of a touch, and then each phase that it hears of.
    Node* addListener(Node& parent, char name, TouchClaim claim, int z = 0) {
        auto* node = create<Node>();
        parent.addChild(node, z);
        const auto notePhase = [this, name](char phase) {
            return [=, this](const Touch&) { trace += {phase, name}; };
        };
        const auto began = [=, this](const Touch&) {
            trace += name;
            return claim;
        };
        node->keep(events().onTouch(node, {began, notePhase('>'), notePhase('^'), notePhase('#')}));
        return node;
    }

    test::Stage stage{{100, 100}};
    Scene& scene = stage.scene();
    std::string trace;
};

TEST_F(Events, NegativePrioritiesComeFirstThenNodesFromTheFrontThenTheRest) {
    auto* back = stage.add<Node>();
    auto* front = stage.add<Node>();
    const Connection connections[] = {
        events().onCustom("bet", 2, note('f')),    events().onCustom("bet", 1, note('d')),
        events().onCustom("bet", back, note('c')), events().onCustom("bet", front, note('b')),
        events().onCustom("bet", -1, note('a')),   events().onCustom("bet", 1, note('e')),
        events().onCustom("win", 1, note('!')),
    };
    events().dispatch("bet");
    EXPECT_EQ(trace, "abcdef");
}

TEST_F(Events, AnEventCarriesAValueAndCanBeStopped) {
    const Connection reader = events().onCustom("bet", 1, [&](CustomEvent& event) {
        EXPECT_EQ(event.getUserData<int>(), nullptr);
        trace += *event.getUserData<std::string>();
        event.stopPropagation();
    });
    const Connection late = events().onCustom("bet", 2, note('!'));
    events().dispatch("bet", std::string("red"));
    EXPECT_EQ(trace, "red");
}

TEST_F(Events, ACallbackMayEndItselfAndOthersAndANewListenerWaitsForTheNextEvent) {
    Connection own, next;
    own = events().onCustom("bet", 1, [&, word = std::string(40, 'a')] {
        own = events().onCustom("bet", 3, note('b'));
        next.reset();
        trace += word.back();
    });
    next = events().onCustom("bet", 2, note('!'));
    events().dispatch("bet");
    events().dispatch("bet");
    EXPECT_EQ(trace, "ab");
}

TEST_F(Events, AListenerEndsWithItsNodeEvenWhenItsConnectionLivesOn) {
    const Connection connection = events().onCustom("bet", create<Node>(), note('a'));
    events().dispatch("bet");
    stage.runFrames();
    events().dispatch("bet");
    EXPECT_EQ(trace, "a");
}

TEST_F(Events, ATouchGoesFromFrontToBackUntilItIsSwallowed) {
    addListener(scene, '!', TouchClaim::Swallow);
    Node* parent = addListener(scene, 'c', TouchClaim::Share);
    addListener(*parent, 'd', TouchClaim::Swallow, -1);
    addListener(*parent, 'b', TouchClaim::Ignore);
    addListener(scene, 'a', TouchClaim::Ignore, 1);
    auto* hidden = stage.add<Node>();
    hidden->setVisible(false);
    addListener(*hidden, '!', TouchClaim::Swallow);

    stage.touchDown({1, 1});
    stage.touchMove({2, 2});
    stage.touchUp({2, 2});
    stage.touchUp({2, 2});
    EXPECT_EQ(trace, "abcd>c>d^c^d");
}

TEST_F(Events, ATouchIsCancelledByAnotherByTheBackgroundAndByLeavingTheStage) {
    const Ptr<Node> node = addListener(scene, 'a', TouchClaim::Swallow);
    stage.touchDown({1, 1});
    stage.touchDown({1, 1});
    director().stopAnimation();
    director().startAnimation();
    stage.touchDown({1, 1});
    node->removeFromParent();
    stage.touchUp({1, 1});
    EXPECT_EQ(trace, "a#aa#aa#a");
}

TEST_F(Events, ATouchHandlerMayRemoveItsOwnNode) {
    auto* node = stage.add<Node>();
    const auto began = [node](const Touch&) {
        node->removeFromParent();
        return TouchClaim::Swallow;
    };
    node->keep(events().onTouch(node, {.began = began, .cancelled = [](const Touch&) { ADD_FAILURE(); }}));
    stage.tapAt({1, 1});
    EXPECT_EQ(events().size(), 0U);
}

TEST_F(Events, AKeyReachesOnlyNodesOnStage) {
    const Ptr<Node> away = create<Node>();
    const Connection deaf = events().onKey(away.get(), [&](KeyEvent&) { trace += '!'; });
    const Connection hearing =
        events().onKey(&scene, [&](KeyEvent& key) { trace += std::to_string(int(key.code)); });
    stage.pressBack();
    EXPECT_EQ(trace, "6");
}

}  // namespace
}  // namespace kivra
