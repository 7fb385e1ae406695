/*
 * Checks the translation between the server's JSON and the game's own objects, with no host,
 * screen or server involved. Requests are compared as whole texts, so the order of members counts
 * too. Answers are parsed from literals that mix good entries with odd ones, to pin down which are
 * kept, which are skipped and which end the reading.
 */
#include <gmock/gmock.h>

#include "common/json/Json.h"
#include "engine/files/Json.h"
#include "roulette_app/protocol/ErrorTexts.h"
#include "roulette_app/protocol/Messages.h"

namespace roulette_app {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// Failures are reported but do not stop the test, so an entity is returned even if the text was
// refused, and later checks may then fail as well.
template <class Entity>
Entity read(std::string_view text) {
    rapidjson::Document document;
    EXPECT_TRUE(kivra::parseJson(text, document));
    Entity entity;
    EXPECT_TRUE(entity.deserialize(document));
    return entity;
}

std::string bodyOf(const thin_client::GameRequest& request) {
    std::string text;
    EXPECT_TRUE(request.serialize(text));
    return text;
}

TEST(RouletteProtocol, RequestsReadAsTheServerExpects) {
    // The bets are given with single_7 first and come out sorted by name. With no bets at all the
    // request becomes a watch spin, which carries a bet of 1 on zero_0 and the WatchMode mark.
    EXPECT_EQ(bodyOf(StartRoundRequest({{"single_7", 500}, {"red_0", 100}})),
              R"({"Request":{"Code":1001,"Bets":{"red_0":100,"single_7":500},"Mode":0},"ProviderData":{}})");
    EXPECT_EQ(bodyOf(StartRoundRequest(Bets())),
              R"({"Request":{"Code":1001,"Bets":{"zero_0":1},"Mode":0},"ProviderData":{},"WatchMode":true})");
    EXPECT_EQ(bodyOf(FinishRoundRequest()), R"({"Request":{"Code":1002},"ProviderData":{}})");
}

TEST(RouletteProtocol, TheResultStandsInTheStateItselfOnlyInAStartedRoundOrWithStatusTwo) {
    const std::pair<std::string, int> cases[] = {
        {R"("GameStatus": 2)", 17}, {R"("RoundStarted": true)", 17}, {R"("GameStatus": 1)", 4}};
    // Every state holds both results, 17 directly and 4 nested, so the number read tells which of
    // the two was taken.
    for (const auto& [status, sector] : cases) {
        const auto state = read<GameState>(R"({"Sector": 17, "SpinResult": {"Sector": 4}, )" + status + "}");
        EXPECT_EQ(state.getSpinResult().getSector(), sector) << status;
    }
}

TEST(RouletteProtocol, OfTwoBetsWithOneNameTheFirstCounts) {
    const auto result = read<SpinResult>(R"({"Bets": [{"Name": "red", "Value": 5, "WinAmount": 10}, 3,
        {"Name": "red", "Value": 7}, {"Value": 1, "WinAmount": "x"}]})");
    // The bare 3 is skipped. The entry without a name is kept under an empty one, with its stake
    // of 1 and a win of 0, because "x" is no amount. The second "red" changes neither the 5 nor
    // the 10.
    EXPECT_THAT(result.getWinningBets(), ElementsAre(Pair("", 0), Pair("red", 10)));
    EXPECT_THAT(result.getStakes(), ElementsAre(Pair("", 1), Pair("red", 5)));
}

TEST(RouletteProtocol, AFamilyOfBetsIsReadUpToItsFirstGap) {
    const auto layout =
        read<BetsConfig>(R"({"split_0": [1, 2], "split_1": [], "split_3": [7], "single_0": [0],
        "single_1": [1, "x"], "single_2": 2, "single_3": [3], "red": [1], "red_0": [5], "zero_0": [0], "zero_1": [37]})");
    // split_2 is absent, so split_3 is not reached, while the empty split_1 is no gap. Singles
    // count from 1, which leaves out single_0, and single_2 is no array, which cuts off single_3.
    EXPECT_THAT(layout.getBets(), ElementsAre(Key("red"), Key("red_0"), Key("single_1"), Key("split_0"),
                                              Key("split_1"), Key("zero_0"), Key("zero_1")));
    // The different numbers in the bets that were kept are 0, 1, 2, 5 and 37.
    EXPECT_EQ(layout.countSectors(), 5);
    EXPECT_THAT(layout.getColours().red, ElementsAre(5, 1));
    EXPECT_THAT(layout.getColours().zero, ElementsAre(0, 37));
}

TEST(RouletteProtocol, AJoinAnswerCarriesItsGameStateAsText) {
    JoinResponse restoring;
    ASSERT_TRUE(restoring.deserialize(
        R"({"Limits": {"MinBet": 1, "MaxBet": 9, "BetsArray": [1]},)"
        R"("GameState": "{\"DisconnectionData\": {\"RoundStarted\": true, \"Sector\": 9},)"
        R"(\"InterSessionData\": {\"Sectors\": {\"0\": 3, \"2\": 5}}}"})"));
    EXPECT_TRUE(restoring.hasDisconnectionData());
    EXPECT_EQ(restoring.getDisconnectionData().getSpinResult().getSector(), 9);
    // The sectors are keyed by position and read up to the first gap: "1" is missing, so the 5
    // under "2" is left out.
    EXPECT_THAT(restoring.getHotColdData().getSectors(), ElementsAre(3));

    JoinResponse plain;
    ASSERT_TRUE(plain.deserialize(R"({"Limits": {"MinBet": 1, "MaxBet": 9, "BetsArray": [1]},)"
                                  R"("GameState": {"DisconnectionData": {"RoundStarted": true}}})"));
    // Here the state is an object instead of a text. It is passed over without failing the join,
    // and the limits are read all the same.
    EXPECT_FALSE(plain.hasDisconnectionData());
    EXPECT_EQ(plain.getLimitsState().getMaxBet(), 9);
}

TEST(RouletteProtocol, AnErrorWithoutADescriptionGetsTheRoulettesOwnWords) {
    using enum common::ErrorType;
    // The type belongs to the key along with the number. The last pair gets the general wording.
    const std::pair<common::ErrorState, std::string> cases[] = {
        {{Game, 1002}, "Wallet action failed"},
        {{Platform, 36}, "Transaction already canceled"},
        {{Platform, 8}, "Insufficient funds"},
        {{Game, 1003}, "Unexpected error"}};
    for (const auto& [error, text] : cases) EXPECT_EQ(GetErrorDescInternal(error), text);
}

}  // namespace
}  // namespace roulette_app
