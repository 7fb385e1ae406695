// Answers that parse, but do not say all that the table needs: it takes from them only what the server
// wrote, and otherwise fails the step with its Retry.

#include <fmt/format.h>

#include <set>

#include "sandbox/server/Json.h"
#include "tests/bj_app/AtTheTable.h"

namespace bj_app {
namespace {

using Change = test::TableServer::Change;
using table_server::JsonView;

constexpr char kCancel[] = "btn_left";
constexpr char kRetry[] = "btn_right";

class Answers : public AtTheTable {
protected:
    /// Every balance that the host has been told since the last `forgetMessages`.
    std::set<std::int64_t> balancesTold() const {
        std::set<std::int64_t> told;
        for (const std::string& message : host.messages("Balance")) {
            if (const auto balance = JsonView::parse(message)["Balance"]["Value"].integer())
                told.insert(*balance);
        }
        return told;
    }

    /// Runs until a popup offers a button that reads so, and presses it.
    void pressButton(const std::string& caption) {
        ASSERT_TRUE(host.untilText(caption));
        table.settle();
        const test::Screen screen = host.dump();
        for (const test::ShownNode& node : screen.nodes()) {
            if (node.text == caption) return host.tapAt(node.box.middle());
        }
        FAIL() << "no button reads " << caption;
    }

    /// Starts the host again on the same server, which then spoils an answer of the start.
    void startWith(const std::function<void()>& spoil) {
        host.kill();
        host.restart();
        spoil();
        host.forgetMessages();
        host.init(kGame);
        host.until("E_ERROR");
    }
};

TEST_F(Answers, ABalanceThatCannotBeReadChangesNoBalance) {
    const std::pair<const char*, Change> changes[] = {
        {"removed", Change::Remove}, {"null", Change::Null},        {"a string", Change::String},
        {"a float", Change::Float},  {"an object", Change::Object}, {"an array", Change::Array},
    };
    // Each balance that the wallet has held: those alone may be told.
    std::set<std::int64_t> held = {server.balance()};
    host.forgetMessages();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const std::int64_t before = server.balance();
        server.alterNext("message", "Balance", change, 3);
        deal("TH 9C KD 8S");
        held.insert(server.balance());
        table.play("btn_stand");
        host.until("EndRound");
        table.settle();
        held.insert(server.balance());

        EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
        EXPECT_EQ(server.balance(), before + 500);
        table.press("NewStakeButton");
    }
    for (const std::int64_t told : balancesTold()) EXPECT_TRUE(held.contains(told)) << told;

    // The next answer that holds one is told at once.
    host.forgetMessages();
    deal("TH 9C KD 8S");
    EXPECT_EQ(balancesTold(), std::set<std::int64_t>{server.balance()});
}

TEST_F(Answers, AJoinWithoutLimitsThatCanBePlayedFailsWithItsRetry) {
    const std::pair<const char*, std::function<void()>> spoils[] = {
        {"an empty object", [&] { server.answerNext("join", R"({"Balance":100000})"); }},
        {"an array", [&] { server.answerNext("join", "[]"); }},
        {"no limits", [&] { server.alterNext("join", "Limits", Change::Remove); }},
        {"limits of another type", [&] { server.alterNext("join", "Limits", Change::Array); }},
        {"no maximum", [&] { server.alterNext("join", "Limits/MaxBet", Change::Remove); }},
        {"a null maximum", [&] { server.alterNext("join", "Limits/MaxBet", Change::Null); }},
        {"a maximum of 0", [&] { server.alterNext("join", "Limits/MaxBet", "0"); }},
        {"a maximum of -1", [&] { server.alterNext("join", "Limits/MaxBet", "-1"); }},
        {"a maximum as a string", [&] { server.alterNext("join", "Limits/MaxBet", Change::String); }},
        {"no minimum", [&] { server.alterNext("join", "Limits/MinBet", Change::Remove); }},
        {"a minimum above the maximum", [&] { server.alterNext("join", "Limits/MinBet", "60000"); }},
        {"no chips", [&] { server.alterNext("join", "Limits/BetsArray", Change::Remove); }},
        {"no chip above 0", [&] { server.alterNext("join", "Limits/BetsArray/*", "0"); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        startWith(spoil);
        EXPECT_EQ(host.count("\"Initialized\""), 0);
        EXPECT_FALSE(balancesTold().contains(0));

        pressButton("Retry");
        host.until("\"Initialized\"");
        deal("TH 9C KD 8S");
        EXPECT_EQ(table.hand(0), "TH KD = 20");
        table.play("btn_stand");
        table.press("NewStakeButton");
    }
}

// The deal went through, but its answer was lost: the deal that is sent again is refused, for the round is
// open. Whatever the player presses, the table joins again and brings the round back.
TEST_F(Answers, ARefusalForAnOpenRoundBringsTheRoundBackAndTellsItsBalance) {
    for (const char* button : {kCancel, kRetry}) {
        SCOPED_TRACE(button);
        const std::int64_t before = winnings();
        table.bet();
        table.stackShoe("TH 9C KD 8S");
        server.failNextAfterwards("message", 502);
        tapInto("DealButton", "[38]");
        EXPECT_THAT(host.last("Balance"), HasSubstr(std::to_string(server.balance())));

        host.tap(button);
        host.untilText("has been restored");
        table.settle();
        table.press("btn_center");
        EXPECT_EQ(table.hand(0) + ", " + table.dealer(), "TH KD = 20, 9C XX = 9");
        table.play("btn_stand");
        EXPECT_EQ(winnings() - before, 500);
        table.press("NewStakeButton");
    }
}

// A gateway writes each answer twice on the kept connection. Read as the next request's answer, the spare
// copy would shift every answer after it by one.
TEST_F(Answers, AnAnswerWrittenTwiceIsReadOnlyForItsOwnRequest) {
    host.kill();
    host.restart();
    for (const char* endpoint : {"configurations", "login", "join"}) server.answerNextTwice(endpoint);
    server.answerNextTwice("message", 6);
    table.open();
    for (int round = 0; round < 2; ++round) {
        deal("TH 9C KD 8S");
        EXPECT_EQ(table.hand(0), "TH KD = 20");
        table.play("btn_stand");
        EXPECT_EQ(table.band(), "2X BET|REBET|YOU WIN|€10.00");
        EXPECT_THAT(host.last("Balance"), HasSubstr(std::to_string(server.balance())));
        table.press("NewStakeButton");
    }
    EXPECT_EQ(winnings(), 1000);
}

TEST_F(Answers, ATableThatARetryBringsUpTellsTheHostItIsInitialized) {
    const std::pair<const char*, std::function<void()>> spoils[] = {
        {"a login without its token", [&] { server.alterNext("login", "PlayerToken", Change::Remove); }},
        {"a login without its player", [&] { server.alterNext("login", "PlayerId", Change::Null); }},
        {"a join that fails", [&] { server.answerNextWithStatus("join", 404); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        startWith(spoil);
        pressButton("Retry");
        host.until("\"Initialized\"");
        EXPECT_EQ(host.count("\"Initialized\""), 1);
        EXPECT_THAT(host.last("Balance"), HasSubstr(std::to_string(server.balance())));
    }
}

}  // namespace
}  // namespace bj_app
