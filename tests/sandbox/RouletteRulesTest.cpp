/*
 * Checks the roulette tables of the sandbox server: the bets that a table offers, what they pay,
 * and which stakes are refused. A spin takes the stake and opens the round, and a finish pays out
 * and closes it, so the tests read the balance after both. The layout comes from the
 * configurations endpoint, without the player's headers, while spin and finish go through call
 * with the token from the fixture's login.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "sandbox/server/Json.h"
#include "tests/support/TableServer.h"

namespace table_server {
namespace {

constexpr int kSmall = 20108;
constexpr int kEuropean = 20112;
constexpr std::int64_t kOpeningBalance = test::TableServer::kOpeningBalance;

class RouletteRules : public testing::Test {
protected:
    JsonView call(const char* endpoint, int game, const std::string& body) {
        return JsonView::parse(server.post(fmt::format("/{}?game={}&mode=1", endpoint, game), body,
                                           {{"X-QORT-PlayerId", "4711"}, {"X-QORT-PlayerToken", token_}}));
    }

    // The bets are the text of a JSON object from bet names to amounts and are set in unquoted,
    // which lets a test send malformed amounts too.
    JsonView spin(int game, const std::string& bets) {
        return call("message", game, fmt::format(R"({{"Request": {{"Code": 1001, "Bets": {}}}}})", bets));
    }

    JsonView finish(int game) { return call("message", game, R"({"Request": {"Code": 1002}})"); }

    JsonView layout(int game) {
        const std::string asked = fmt::format(R"([{{"ID": "CASINO/FC/RGL/GTID/{}/GL"}}])", game);
        return JsonView::parse(server.post("/configurations", asked)).elements().at(0)["C"]["Bets"];
    }

    test::TableServer server;

private:
    // The login needs the server, which is declared earlier and therefore already running.
    std::string token_ =
        *JsonView::parse(server.post("/login", R"({"AuthToken": "sso"})"))["PlayerToken"].string();
};

TEST_F(RouletteRules, TheEuropeanTableHasEveryRealBetOnce) {
    std::map<std::string, int> families;
    std::set<std::string> coverings;
    for (const auto& [name, numbers] : layout(kEuropean).members()) {
        // The family is the part before the underscore, so single_17 counts as single. A name
        // without one counts whole.
        ++families[name.substr(0, name.find('_'))];
        // The insertion fails if an earlier bet had the same list of numbers.
        EXPECT_TRUE(coverings.insert(numbers.toJson().text()).second) << name;
    }
    // The 60 splits are 24 pairs side by side, 33 pairs between neighbouring rows of three, and 3
    // with the zero.
    const std::map<std::string, int> expected{{"zero", 1},   {"single", 36}, {"split", 60},  {"street", 12},
                                              {"three", 2},  {"corner", 22}, {"topline", 1}, {"six", 11},
                                              {"column", 3}, {"dozen", 3},   {"half", 2},    {"red", 1},
                                              {"black", 1},  {"odd", 1},     {"even", 1}};
    EXPECT_EQ(families, expected);
}

TEST_F(RouletteRules, ABetPaysByHowManyNumbersItCoversWhenTheRoundIsFinished) {
    // The sum paid includes the stake. It is the stake times 36 on the European table, or times 12
    // on the small one, divided by the numbers covered: topline_0 covers 4, so 100 * 36 / 4 = 900,
    // and street_3 covers 3, so 100 * 12 / 3 = 400. Number 12 is red on the European table and
    // black on the small one.
    const struct {
        int game;
        const char* bet;
        int number;
        int paid;
    } cases[] = {
        {kEuropean, "single_17", 17, 3600}, {kEuropean, "split_0", 0, 1800}, {kEuropean, "topline_0", 3, 900},
        {kEuropean, "dozen_2", 25, 300},    {kEuropean, "red_0", 12, 200},   {kEuropean, "even_0", 0, 0},
        {kSmall, "zero_0", 0, 1200},        {kSmall, "street_3", 10, 400},   {kSmall, "red_0", 12, 0}};
    for (const auto& [game, bet, number, paid] : cases) {
        // The balance is exactly the stake, so it is 0 after the spin and equals the payment after
        // the finish.
        server.setBalance(100);
        server.controlGame(game, fmt::format(R"({{"Numbers": [{}]}})", number));
        EXPECT_EQ(spin(game, fmt::format(R"({{"{}": 100}})", bet))["Balance"].integer(), 0) << bet;
        EXPECT_EQ(finish(game)["Balance"].integer(), paid) << bet;
        EXPECT_EQ(finish(game)["Balance"].integer(), paid) << "finished twice: " << bet;
    }
}

TEST_F(RouletteRules, WhatIsNoProperStakeTakesNoMoney) {
    // 25001 + 25000 is one above 50000 although neither bet is, and the small table has no number
    // 13. The last two amounts overflow 64 bits when added; a wrapped sum would be -2 and slip
    // under an upper limit.
    for (const char* bets :
         {"{}", R"({"red_0": 99})", R"({"red_0": 25001, "odd_0": 25000})", R"({"single_13": 100})",
          R"({"red_0": 300, "odd_0": -100})", R"({"red_0": "100"})",
          R"({"red_0": 9223372036854775807, "odd_0": 9223372036854775807})"}) {
        EXPECT_TRUE(spin(kSmall, bets)["Error"].exists()) << bets;
    }
    EXPECT_EQ(server.balance(), kOpeningBalance);

    // The first spin leaves its round open, so the second is refused and only one stake of 100 is
    // gone.
    spin(kSmall, R"({"red_0": 100})");
    EXPECT_TRUE(spin(kSmall, R"({"red_0": 100})")["Error"].exists());
    EXPECT_EQ(server.balance(), kOpeningBalance - 100);
}

}  // namespace
}  // namespace table_server
