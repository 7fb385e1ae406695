// A network layer, the HTTP service and the table server, over real sockets.

#include <gmock/gmock.h>

#include "network/NetworkLayer.h"
#include "network/thin_client/protocol/Table.h"
#include "tests/framework/Framework.h"
#include "tests/network/Transfers.h"
#include "tests/support/TableServer.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using thin_client::JoinRequest;
using thin_client::LeaveRequest;

// The body is fixed, so tests that use it differ only in what the server does with the request.
struct PlainRequest : AuthRequest {
    bool serialize(std::string& text) const override {
        text = R"({"AuthToken": "player"})";
        return true;
    }
};

/// Like a blackjack turn, which names no hand.
struct UnrepeatableRequest : PlainRequest {
    bool isRepeatable() const override { return false; }
};

class NetworkLayerTest : public testing::Test {
protected:
    NetworkLayerTest() { connect(network, "Game"); }

    void connect(NetworkLayer& layer, const std::string& app) {
        // A layer belongs to the core of an app launched for it, so two layers with different
        // names act as two apps.
        layer.init(&framework.launch(app).core());
        for (const char* endpoint : {"login", "join", "leave"}) {
            Binding binding;
            binding.key = endpoint;
            binding.url = server.baseUrl() + "/" + endpoint;
            layer.addBinding(binding);
        }
    }

    /// Its answer will add "<endpoint> ok" or "<endpoint> <network error id>" to the outcomes.
    void ask(NetworkLayer& layer, const std::string& endpoint, const JsonRequest& request) {
        // The handler holds a copy of the shared pointer, so its use count tells how many handlers
        // are still alive. Only an error of the Network type is reported by its id; anything else
        // counts as "ok".
        layer.request<JsonResponse>(endpoint, request, [=, this, held = handlers](JsonResponse& answer) {
            const ErrorState& error = answer.getError();
            const bool failed = error.getErrorType() == ErrorType::Network;
            outcomes.push_back(endpoint + " " + (failed ? std::to_string(error.getErrorId()) : "ok"));
        });
    }
    void login() { ask(network, "login", PlainRequest()); }

    void settle() { test::finishTransfers(stage); }

    // A request makes at most six transfers, the first and five retries, each retry two seconds
    // after a failure. Eight rounds of 2.1 seconds cover them and leave room for a surplus one to
    // show itself.
    void sitOutRetries() {
        for (int transfer = 0; transfer < 8; ++transfer) {
            settle();
            stage.runSeconds(2.1f);
        }
    }

    // Waits until the server has the request, which is earlier than its answer: needed where an
    // answer is held back.
    void waitForArrival(const std::string& endpoint, std::size_t count = 1) {
        EXPECT_TRUE(stage.waitUntil([&] { return server.requests(endpoint).size() >= count; }));
    }

    // Leaves out the fixture's own pointer, so zero means that the layer has let go of its
    // handlers.
    long livingHandlers() const { return handlers.use_count() - 1; }

    test::TableServer server;
    test::Stage stage;
    test::Framework framework;
    NetworkLayer network;
    std::vector<std::string> outcomes;
    std::shared_ptr<int> handlers = std::make_shared<int>();
};

TEST_F(NetworkLayerTest, AFailureIsRetriedFiveTimesUnlessTheRequestIsAtFault) {
    // A status and the transfers it should cause: 6 is one try and five retries, 1 is no retry.
    const std::pair<int, int> transfersByStatus[] = {{503, 6}, {429, 6}, {408, 6}, {404, 1}, {204, 1}};
    for (const auto& [status, transfers] : transfersByStatus) {
        const auto before = server.requests().size();
        // Exactly the expected number of failures is set up. A seventh transfer after 503, or a
        // second after 404, would succeed, and both the count and the outcome would change.
        server.answerNextWithStatus("login", status, transfers);
        login();
        sitOutRetries();
        EXPECT_EQ(server.requests().size() - before, transfers) << status;
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("login " + std::to_string(status)));
    }
    // Handlers must be released after failures as well, or they would keep what they captured.
    EXPECT_EQ(livingHandlers(), 0);
}

TEST_F(NetworkLayerTest, AGatewaysFailureAfterTheServerActedIsRetriedForARequestThatMayComeTwice) {
    // The server has handled the request before the failure comes back, so a retry makes it act
    // again. PlainRequest keeps the default isRepeatable(), and the layer retries it.
    for (const int status : {500, 502, 504, 307}) {
        const auto before = server.requests().size();
        server.failNextAfterwards("login", status, 6);
        login();
        sitOutRetries();
        EXPECT_EQ(server.requests().size() - before, 6u) << status;
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("login " + std::to_string(status)));
    }
}

TEST_F(NetworkLayerTest, ARetryComesAfterTwoSecondsAndMaySucceed) {
    auto& retries = framework.probe().record<http_communication::NetworkReconnectNotification>();
    server.answerNextWithStatus("login", 503);
    login();
    settle();
    // 1.8 seconds is just short of the delay, and the 0.3 that follow bring it to 2.1. Only the
    // first answer is a 503, so the retry succeeds and the failure is never reported.
    stage.runSeconds(1.8f);
    EXPECT_THAT(retries, IsEmpty());

    stage.runSeconds(0.3f);
    settle();
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_EQ(retries[0].appName, "Game");
    EXPECT_THAT(outcomes, ElementsAre("login ok"));
}

TEST_F(NetworkLayerTest, SilenceEndsWith408AfterThreeMinutesAndTheLateAnswerIsDropped) {
    auto& responses = framework.probe().record<http_communication::HttpNetworkResponse>();
    // The server holds this answer back until releaseLateAnswers(), so the request has arrived but
    // gets silence.
    server.answerNextLate("login");
    login();
    waitForArrival("login");
    // 179 seconds stay under the three minutes; two more make 181 and pass them.
    stage.runSeconds(179);
    EXPECT_THAT(outcomes, IsEmpty());
    stage.runSeconds(2);
    EXPECT_THAT(outcomes, ElementsAre("login 408"));

    server.releaseLateAnswers();
    sitOutRetries();
    // The late answer causes no second response. Nor is the request sent again, although a 408
    // that comes from the server is retried.
    EXPECT_EQ(responses.size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(NetworkLayerTest, ABrokenAnswerEndsItsRequestOnceAndTheNextRequestWorks) {
    // The first four faults are complete answers with an unusable body and are set up once: a
    // retry would succeed and show as "ok". The last two break the transfer, which is retried, so
    // they are set up six times.
    const std::function<void()> faults[] = {
        [&] { server.answerNextWithGarbage("login"); },
        [&] { server.answerNext("login", ""); },
        [&] { server.answerNext("login", "null"); },
        [&] { server.answerNext("login", std::string(100'000, '[')); },
        [&] { server.cutOffNext("login", 6); },
        [&] { server.answerNextEndlessly("login", 6); },
    };
    for (const auto& arrangeFault : faults) {
        arrangeFault();
        login();
        sitOutRetries();
        // A second login shows that neither the layer nor a leftover fault spoils the next
        // request.
        login();
        settle();
        // The loop variable is a reference, so the subtraction gives the position of the failing
        // case in the array.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("login -1", "login ok"))
            << &arrangeFault - faults;
    }
}

TEST_F(NetworkLayerTest, ARequestThatMustNotComeTwiceIsSentOnceWhateverComesBack) {
    auto& retries = framework.probe().record<http_communication::NetworkReconnectNotification>();
    // Each fault is set up for one transfer. A forbidden retry would get a good answer, and be
    // seen as a second request and an "ok" outcome.
    const std::pair<std::function<void()>, std::string> outcomeByFault[] = {
        {[&] { server.cutOffNext("login"); }, "login -1"},
        {[&] { server.answerNextEndlessly("login"); }, "login -1"},
        {[&] { server.dropNextAfterwards("login"); }, "login -1"},
        {[&] { server.answerNextWithStatus("login", 503); }, "login 503"},
        {[&] { server.failNextAfterwards("login", 500); }, "login 500"},
        {[&] { server.failNextAfterwards("login", 502); }, "login 502"},
        {[&] { server.failNextAfterwards("login", 504); }, "login 504"},
        {[&] { server.failNextAfterwards("login", 307); }, "login 307"},
    };
    for (const auto& [arrangeFault, outcome] : outcomeByFault) {
        const auto before = server.requests().size();
        arrangeFault();
        ask(network, "login", UnrepeatableRequest());
        sitOutRetries();
        EXPECT_EQ(server.requests().size() - before, 1u) << outcome;
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
    }
    EXPECT_THAT(retries, IsEmpty());
}

TEST_F(NetworkLayerTest, ARequestThatMustNotComeTwiceIsRetriedWhenItNeverReachedTheServer) {
    auto& retries = framework.probe().record<http_communication::NetworkReconnectNotification>();
    Binding nowhere;
    nowhere.key = "nowhere";
    // Relies on nothing listening on this port: the connection is refused, so the request cannot
    // have acted and may be repeated. Five retries follow before the failure is reported.
    nowhere.url = "http://127.0.0.1:1/login";
    network.addBinding(nowhere);
    ask(network, "nowhere", UnrepeatableRequest());
    sitOutRetries();
    EXPECT_EQ(retries.size(), 5u);
    EXPECT_THAT(outcomes, ElementsAre("nowhere -1"));
}

TEST_F(NetworkLayerTest, ALeaveMayBeAnsweredWithNothing) {
    // The same empty body makes a login fail with -1; a leave accepts it.
    server.answerNext("leave", "");
    ask(network, "leave", LeaveRequest());
    settle();
    EXPECT_THAT(outcomes, ElementsAre("leave ok"));
}

TEST_F(NetworkLayerTest, AJoinWaitsForEveryLeaveOfAnyApp) {
    NetworkLayer other;
    connect(other, "OtherGame");
    server.answerNextLate("leave");
    ask(other, "leave", LeaveRequest());
    // Makes sure that the held answer belongs to the first leave before the second is sent.
    waitForArrival("leave");
    ask(other, "leave", LeaveRequest());
    ask(network, "join", JoinRequest());
    login();
    // The two outcomes are the second leave and the login. The join is still unsent, because one
    // leave of the other app is open; a login does not wait.
    ASSERT_TRUE(stage.waitUntil([&] { return outcomes.size() == 2; }));
    EXPECT_THAT(server.requests("join"), IsEmpty());

    server.releaseLateAnswers();
    settle();
    // Skips the first two outcomes, whose order is not fixed. From here it is: the join may go out
    // only once the held leave has ended.
    EXPECT_THAT(std::vector(outcomes.begin() + 2, outcomes.end()), ElementsAre("leave ok", "join ok"));
    EXPECT_EQ(server.requests("join").size(), 1u);
}

TEST_F(NetworkLayerTest, ADisconnectFreesThePendingRequestsButTheLeaveGoesThrough) {
    // Weak, so that the test can see the login's data being freed without keeping it alive itself.
    std::weak_ptr<const void> firstUserData;
    const auto watch =
        framework.probe().core().subscribe<http_communication::HttpNetworkRequest>([&](const auto& request) {
            if (request.url.ends_with("login")) firstUserData = request.userData;
        });
    server.answerNextLate("login");
    server.answerNextLate("leave");
    login();
    ask(network, "leave", LeaveRequest());
    ask(network, "join", JoinRequest());
    network.disconnect();
    // The login and the leave reach the server even though the disconnect came first; the join was
    // waiting for the leave.
    waitForArrival("", 2);
    EXPECT_TRUE(firstUserData.expired());
    // The one handler left is the leave's. Those of the login and the join are gone before any
    // answer arrives.
    EXPECT_EQ(livingHandlers(), 1);

    server.releaseLateAnswers();
    sitOutRetries();
    // The leave's own answer is not reported either: its handler is released without adding an
    // outcome. The login below shows that the layer still works after a disconnect.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(server.requests("join"), IsEmpty());
    EXPECT_EQ(livingHandlers(), 0);

    login();
    settle();
    EXPECT_THAT(outcomes, ElementsAre("login ok"));
}

TEST_F(NetworkLayerTest, ARequestThatCanNeverBeSentFailsAtOnceUnsentAndUnlogged) {
    auto& retries = framework.probe().record<http_communication::NetworkReconnectNotification>();
    PlainRequest withLineBreak;
    // A line break cannot be part of an HTTP header, so this request is refused before it is sent.
    withLineBreak.setAuthData(1, "secret\r\nX-Injected: yes");
    ask(network, "login", withLineBreak);
    // Copies the working binding and changes only the method, so the method alone can be the cause
    // of the failure.
    Binding unknownMethod = *network.getBinding("join");
    unknownMethod.method = static_cast<http_communication::HttpRequestType>(7);
    network.addBinding(unknownMethod);
    ask(network, "join", PlainRequest());

    settle();
    EXPECT_THAT(outcomes, ElementsAre("login -1", "join -1"));
    // Waits out the retry delays to show that none comes: such a request would fail the same way
    // each time. The text of the bad token must not reach the log either.
    sitOutRetries();
    EXPECT_THAT(retries, IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(stage.countLogged("secret"), 0);
}

TEST_F(NetworkLayerTest, ARequestWithoutABindingLeavesNothingBehind) {
    ask(network, "nowhere", PlainRequest());
    // Checked without running a frame: the handler is released by the time the request call
    // returns.
    EXPECT_EQ(livingHandlers(), 0);
    EXPECT_EQ(network.send("nowhere", "{}", {}), INetworkLayer::kNoRequest);
}

}  // namespace
}  // namespace common
