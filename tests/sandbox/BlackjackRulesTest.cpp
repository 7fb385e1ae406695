/*
 * Posts blackjack requests to a sandbox table server and checks which ones it refuses and what the
 * player's balance is afterwards. A test has its own server, and the fixture logs in while it is
 * built to get the token that send puts into the headers. The deal and turn helpers only build the
 * request's text and pass it to send. A turn needs a round opened by an earlier deal.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sandbox/server/Json.h"
#include "tests/support/TableServer.h"

namespace table_server {
namespace {

constexpr int kPlain = 20207;
constexpr int kPerfect = 20216;

// How rounds are settled is shown by the games' own tests; these are about what no honest client sends.
class BlackjackRules : public testing::Test {
protected:
    JsonView send(int game, const std::string& request) {
        return JsonView::parse(server.post(fmt::format("/message?game={}&mode=1", game),
                                           fmt::format(R"({{"Request":{}}})", request),
                                           {{"X-QORT-PlayerId", "4711"}, {"X-QORT-PlayerToken", token_}}));
    }

    JsonView deal(int game, const std::string& stake) {
        return send(game, fmt::format(R"({{"Code":10001,"Stakes":[{}]}})", stake));
    }

    JsonView turn(int action) {
        return send(kPerfect, fmt::format(R"({{"Code":10002,"Action":{}}})", action));
    }

    test::TableServer server;

private:
    // Members are built in the order of declaration, so the server already runs when this logs in.
    std::string token_ =
        *JsonView::parse(server.post("/login", R"({"AuthToken": "sso"})"))["PlayerToken"].string();
};

TEST_F(BlackjackRules, AStakeOutsideTheLimitsIsRefusedAndCostsNothing) {
    // The join answer in FaultsTest gives the plain game a MaxBet of 50000, so 50001 is one too
    // many. The perfect game takes side stake 1, as the next test shows, but not without a main
    // amount.
    const std::pair<int, const char*> stakes[] = {
        {kPlain, R"({"Amount":99})"},
        {kPlain, R"({"Amount":50001})"},
        {kPlain, R"({"Amount":500,"SideStakes":{"1":50}})"},
        {kPerfect, R"({"SideStakes":{"1":50}})"},
        {kPerfect, R"({"Amount":500,"SideStakes":{"2":5001}})"},
        {kPerfect, R"({"Amount":500,"SideStakes":{"2":-500}})"},
    };
    for (const auto& [game, stake] : stakes) EXPECT_EQ(deal(game, stake)["Error"].integer(), 28) << stake;
    EXPECT_EQ(server.balance(), server.kOpeningBalance);
}

TEST_F(BlackjackRules, AnOpenRoundTakesOnlyWhatItOffersAndKeepsTheHoleCardSecret) {
    EXPECT_EQ(turn(3)["Error"].integer(), 38);
    // Cards go to player, dealer, player, dealer, so the player holds 8H 8D and the dealer's
    // hidden card is 9S.
    server.controlGame(kPerfect, R"({"Shoe":"8H 9C 8D 9S 8C 8S"})");
    const JsonView dealt = deal(kPerfect, R"({"Amount":500,"SideStakes":{"1":100}})");
    EXPECT_EQ(dealt.toJson().text().find("9S"), std::string::npos);
    EXPECT_EQ(dealt["Balance"].integer(), server.kOpeningBalance - 600);

    EXPECT_EQ(deal(kPerfect, R"({"Amount":500})")["Error"].integer(), 38);
    EXPECT_EQ(send(kPerfect, R"({"Code":10003})")["Error"].integer(), 38);
    EXPECT_EQ(turn(9)["Error"].integer(), 38);
    // This action costs a further 500, so the round has taken 500 + 100 + 500 = 1100 by the end,
    // and the refused requests around it add nothing.
    EXPECT_FALSE(turn(6)["Error"].exists());
    EXPECT_EQ(turn(6)["Error"].integer(), 38);
    EXPECT_EQ(server.balance(), server.kOpeningBalance - 1100);
}

}  // namespace
}  // namespace table_server
