/*
 * Checks how bet limits are stored in UserData.json, by currency and then by game. The helpers
 * build the same JSON text for the records passed in and for the file expected afterwards, so the
 * comparisons are exact down to key order and spacing. A fresh store stands for a restart, as it
 * can know just what the file holds. The fixture points the engine's writable folder at a
 * temporary one, which has to happen before a store is made.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "slidergame_app/UserDataPreserver.h"
#include "tests/support/TempFolder.h"

namespace slidergame_app {
namespace {

// The bets are pasted in as raw JSON, so that a test can also pass fractions or strings.
std::string limits(const std::string& bets, int defaultBet = 0) {
    return fmt::format(
        R"({{"MinBet":1,"MaxBet":9,"MinSideBet":0,"MaxSideBet":0,"DefaultBetIndex":{},"BetsArray":{}}})",
        defaultBet, bets);
}

std::string entry(int game, const std::string& state) {
    return fmt::format(R"({{"GameTypeId":{},"LimitsState":{}}})", game, state);
}

// Without a state the record holds null, which serves as the empty target for getData.
SliderGameUserData record(const std::string& state = "null", const std::string& key = "EUR", int game = 7) {
    SliderGameUserData data{key, game};
    kivra::parseJson(state, data.limitsState);
    return data;
}

class UserDataPreserverTest : public testing::Test {
protected:
    UserDataPreserverTest() { kivra::files::setWritableFolder(folder.path()); }

    std::string file() const { return kivra::files::read(folder.path() + "UserData.json"); }

    test::TempFolder folder;
};

TEST_F(UserDataPreserverTest, LimitsComeBackAfterARestartAndOnlyARealChangeNeedsAnUpdate) {
    // The temporary store is gone at the end of this statement, so the next one has to read the
    // file.
    EXPECT_TRUE(UserDataPreserver().updateData(record(limits("[1,5]"))));

    const UserDataPreserver store;
    auto read = record();
    ASSERT_TRUE(store.getData(read));
    EXPECT_EQ(read.limitsState["BetsArray"][1].GetInt(), 5);
    // Another default bet index alone is no change worth saving; other bets, another currency or
    // another game are.
    EXPECT_FALSE(store.isNeedUpdate(record(limits("[1,5]", 1))));
    EXPECT_TRUE(store.isNeedUpdate(record(limits("[1,5,9]"))));
    EXPECT_TRUE(store.isNeedUpdate(record(limits("[1,5]"), "USD")));
    EXPECT_TRUE(store.isNeedUpdate(record(limits("[1,5]"), "EUR", 8)));
}

TEST_F(UserDataPreserverTest, AnInvalidRecordIsRefused) {
    UserDataPreserver store;
    // In turn: no currency, game 0, a bet that is not whole, and a state that is not an object.
    for (const auto& bad : {record(limits("[1]"), ""), record(limits("[1]"), "EUR", 0),
                            record(limits("[1.5]")), record("[]")}) {
        EXPECT_FALSE(store.isNeedUpdate(bad));
        EXPECT_FALSE(store.updateData(bad));
    }
}

TEST_F(UserDataPreserverTest, AFileOfAnyShapeIsMendedByTheNextUpdate) {
    const std::string shapes[] = {"",
                                  "not JSON",
                                  "[1]",
                                  std::string(100'000, '['),
                                  R"({"EUR": 5})",
                                  R"({"EUR": [)" + entry(7, limits(R"(["1"])")) + "]}"};
    for (const std::string& shape : shapes) {
        folder.write("UserData.json", shape);
        UserDataPreserver store;
        auto read = record();
        EXPECT_FALSE(store.getData(read));
        EXPECT_TRUE(store.updateData(record(limits("[2]"))));
        EXPECT_EQ(file(), R"({"EUR":[)" + entry(7, limits("[2]")) + "]}") << shape.substr(0, 40);
    }
}

TEST_F(UserDataPreserverTest, OnlyTheGamesFirstEntryIsReplaced) {
    const auto withFirst = [](const std::string& bets) {
        // The unknown key, the null, the entry whose id is the string "7" and the second entry for
        // game 7 must survive unchanged.
        return R"({"x":1,"EUR":[null,{"GameTypeId":"7"},)" + entry(7, limits(bets)) + "," +
               entry(7, limits("[3]")) + "]}";
    };
    folder.write("UserData.json", withFirst("[1]"));
    UserDataPreserver().updateData(record(limits("[2]")));
    EXPECT_EQ(file(), withFirst("[2]"));
}

TEST_F(UserDataPreserverTest, ASaveThatFailsSaysSo) {
    // Makes a folder named UserData.json, so the file cannot be written there.
    folder.write("UserData.json/in the way", "");
    EXPECT_FALSE(UserDataPreserver().updateData(record(limits("[1]"))));
}

}  // namespace
}  // namespace slidergame_app
