/*
 * Fires commands on the controllers of one app and checks which receivers in other apps run, in
 * what order, and what the caller gets back. A receiver is registered with the core of its app and
 * given callbacks, while the probe's core supplies the controllers that fire. The tests also cover
 * receivers that are disabled, destroyed, paused with their app, unregistered or left over after
 * the framework.
 */
#include <gtest/gtest.h>

#include "common/commands/Receivers.h"
#include "common/protocol/GameApiResponse.h"
#include "core/CoreImpl.h"
#include "tests/framework/Framework.h"

namespace common {
namespace {

// Callbacks made by note append their letter to a shared string, which so records both who ran and
// in what order.
class Commands : public testing::Test {
protected:
    template <class Controller>
    Controller& channel() {
        return *getController<Controller>(&framework.probe().core());
    }

    // Launches an app of that name for the receiver. The caller owns the receiver, and destroying
    // it ends its part in the channel.
    template <class Receiver>
    std::unique_ptr<Receiver> receiverIn(const std::string& app) {
        auto receiver = std::make_unique<Receiver>();
        EXPECT_TRUE(receiver->registerReceiver(&framework.launch(app).core()));
        return receiver;
    }

    auto note(char name) {
        // Takes any arguments, so one helper fits callbacks of different signatures. The true it
        // returns counts as an answer but does not stop older receivers.
        return [this, name](auto&&...) {
            ran += name;
            return true;
        };
    }

    test::Stage stage;
    test::Framework framework;
    std::string ran;
};

// Back reaches both receivers, newest first, which gives \"no\". Home stops at the newer one, so
// the older one's x is never noted and the caller gets the newer one's false.
TEST_F(Commands, TheNewestTopBarReceiverGoesFirstAndMayKeepACommandToItself) {
    EXPECT_FALSE(channel<ITopBarController>().fireBack());
    const auto older = receiverIn<TopBarCommandReceiver>("Older");
    older->setBackCallback(note('o'));
    older->setHomeCallback(note('x'));
    const auto newer = receiverIn<TopBarCommandReceiver>("Newer");
    newer->setBackCallback(note('n'));
    newer->setHomeCallback([&] {
        newer->stopPropagation();
        return false;
    });

    EXPECT_FALSE(channel<ITopBarController>().fireHome());
    EXPECT_TRUE(channel<ITopBarController>().fireBack());
    EXPECT_EQ(ran, "no");
}

TEST_F(Commands, ArgumentsReachTheReceiverAndAnswersTheCaller) {
    const auto dialogs = receiverIn<CustomDialogReceiver>("Dialogs");
    dialogs->setOpenCallback([](const auto& data, const auto& onAction) {
        onAction(data.buttons.at(0).actionId);
        return true;
    });
    int chosen = 0;
    EXPECT_TRUE(
        channel<ICustomDialogController>().open({.buttons = {{7, "OK"}}}, [&](int id) { chosen = id; }));
    EXPECT_EQ(chosen, 7);

    const auto regulation = receiverIn<RegulationFeatureCommandReceiver>("Regulation");
    // The assignment sets the caller's flag through the reference and is also the answer, so one
    // expression checks both ways back.
    regulation->setCheckRegulationCallback(
        [](const auto& app, const auto&, bool& hold) { return hold = app.playerId == 42; });
    bool hold = false;
    EXPECT_TRUE(channel<IRegulationFeatureController>().checkRegulation({.playerId = 42}, {}, hold));
    EXPECT_TRUE(hold);
}

// The handler set while the receiver is disabled replaces the earlier one but waits for enable. An
// x in the record would mean that a replaced or destroyed handler ran.
TEST_F(Commands, OnlyTheLatestHandlerOfALivingEnabledReceiverRuns) {
    auto destroyed = receiverIn<AppRegulationCommandReceiver>("Destroyed");
    destroyed->setErrorCallback(note('x'));
    destroyed.reset();
    const auto paused = receiverIn<AppRegulationCommandReceiver>("Paused");
    paused->setErrorCallback(note('x'));
    paused->disable();
    paused->setErrorCallback(note('a'));

    EXPECT_FALSE(channel<IAppRegulationController>().error({}));
    paused->enable();
    EXPECT_TRUE(channel<IAppRegulationController>().error({}));
    EXPECT_EQ(ran, "a");
}

// The second registration moves the receiver from Former to Latest, even though Latest is already
// paused at that moment. From then on a pause of Former no longer matters.
TEST_F(Commands, AReceiverFollowsThePausesOfTheAppThatItLastRegisteredWith) {
    const auto receiver = receiverIn<TopBarCommandReceiver>("Former");
    core::ICore& latest = framework.launch("Latest").core();
    const auto app = [](const char* name) { return core::CoreImpl::instance().getAppNode(name); };
    app("Latest")->pause();

    receiver->registerReceiver(&latest);
    receiver->setBackCallback(note('a'));
    EXPECT_FALSE(channel<ITopBarController>().fireBack());

    app("Latest")->resume();
    app("Former")->pause();
    EXPECT_TRUE(channel<ITopBarController>().fireBack());
}

TEST_F(Commands, AnUnknownChannelAndAnUnregisteredReceiverAreReported) {
    EXPECT_EQ(framework.probe().core().getController(4), nullptr);
    EXPECT_EQ(stage.countLogged("ControllerFactory.cpp function:createReactor"), 1);
    // This receiver was never registered, so setting a callback is logged.
    CustomDialogReceiver().setCloseCallback(note('x'));
    EXPECT_EQ(stage.countLogged("function:setCloseCallback"), 1);
}

TEST(CommandReceiver, MayOutliveTheFramework) {
    test::Stage stage;
    // Declared outside the block, so the framework is gone first. Unregistering afterwards must
    // fail quietly instead of reaching for the old core.
    TopBarCommandReceiver receiver;
    {
        test::Framework framework;
        receiver.registerReceiver(&framework.probe().core());
        receiver.setBackCallback([] { return true; });
    }
    EXPECT_FALSE(receiver.unregisterReceiver());
}

}  // namespace
}  // namespace common
