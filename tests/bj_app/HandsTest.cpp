/*
 * Checks the game's state, cards and hands on their own, with no host, server or stage. States are
 * written as JSON text and go through the same deserialize that the app uses, so the tests also
 * fix what is dropped, defaulted or kept when a field has the wrong type.
 */
#include <gmock/gmock.h>

#include <set>

#include "bj_app/game/Hands.h"
#include "common/json/Json.h"
#include "engine/files/Json.h"

namespace bj_app {
namespace {

// Text that is not JSON fails the test but does not stop it. What deserialize returns is not
// looked at, since some callers pass fields of the wrong type on purpose.
GameState readState(const std::string& text) {
    rapidjson::Document document;
    EXPECT_TRUE(kivra::parseJson(text, document));
    GameState state;
    state.deserialize(document);
    return state;
}

TEST(GameState, KeepsTheFirstHandOfEachIdInOrderAndWritesOnlyWhatIsSet) {
    // Values of the wrong type are passed over one by one: the hand "2" leaves -1, the action "4"
    // and the card 7 go, and so does the slot 4. Of the two hands with id 2 the first stays, so
    // the stake of 5 is lost. An insurance of 0 was given and is written; hand 1 had none and gets
    // no such field.
    const GameState state =
        readState(R"({"CurrentHand":"2","CurrentActions":[3,"4",5],"Dealer":{"HandCards":["XX",7]},
        "Slots":[4,{"Hands":[{"HandId":2,"HandInsurance":0,"SplitHistory":[1]},{"HandId":1},{"HandId":2,"HandStake":5}]}]})");

    rapidjson::Document written(rapidjson::kObjectType);
    ASSERT_TRUE(state.serialize(written, written));
    EXPECT_EQ(
        common::json::toText(written),
        R"({"CurrentSlot":0,"CurrentHand":-1,"CurrentActions":[3,5],"Dealer":{"CardsSum":0,"HandCards":["XX"]},)"
        R"("Slots":[{"SlotId":0,"Hands":[{"HandId":1,"HandStake":0,"CardsSum":0,"HandStatus":0,"SideStakes":{}},)"
        R"({"HandId":2,"HandStake":0,"HandInsurance":0,"CardsSum":0,"HandStatus":0,"SplitHistory":[1],)"
        R"("SideStakes":{}}]}]})");
}

TEST(GameState, ACurrentHandThatNamesNoHandIsTheFirstInProgressOrElseTheLast) {
    const struct {
        int currentHand;
        HandStatusType second;
        int index;
    } cases[] = {
        {0, HandStatusType::InProgress, 0},  {3, HandStatusType::InProgress, 2},
        {-1, HandStatusType::InProgress, 1}, {4, HandStatusType::InProgress, 1},
        {4, HandStatusType::Lost, 2},
    };
    // The ids are 1 to 3. A current hand of 0 gives the first hand and 3 the third, even while the
    // second is in progress. -1 and 4 name none, so the second is taken, or the last once the
    // second is lost.
    for (const auto& [currentHand, second, index] : cases) {
        GameState state = readState(R"({"Slots":[{"Hands":[{"HandId":1},{"HandId":2},{"HandId":3}]}]})");
        state.currentHand = currentHand;
        state.slots[0].hands[1].handStatus = second;
        EXPECT_EQ(getCurrentHandIndex(state), index) << currentHand;
    }
    EXPECT_EQ(getCurrentHandIndex({}), -1);
}

TEST(Card, ACodeGivesAsMuchAsCanBeRead) {
    const std::pair<const char*, std::tuple<int, int, int>> cases[] = {
        {"2C", {2, 0, 0}},    {"9c", {9, 0, 7}},   {"as", {14, 3, 51}},  {"XX", {16, -1, -1}},
        {"AX", {14, -1, -1}}, {"?H", {-1, 2, -1}}, {"K?", {13, -1, -1}}, {"K", {-1, -1, -1}},
    };
    // Suits count from 0 and ranks from 2, so a sprite is suit times 13 plus rank less 2: "as"
    // gives 3 * 13 + 14 - 2 = 51. Without both a rank and a suit there is no sprite, and a single
    // character gives nothing at all.
    for (const auto& [code, expected] : cases) {
        const Card card = Card::createFromStr(code);
        EXPECT_EQ(std::tuple(card.rank, card.suit, card.spriteIndex), expected) << code;
    }
}

TEST(Card, AShuffledDeckHoldsEveryCardOnceAndEachReadsBackFromItsCode) {
    Deck deck;
    deck.shuffle();
    std::set<int> seen;
    // An empty deck deals a card without a rank, which is what ends the loop.
    for (Card card = deck.draw(); card.rank != Card::kUnset; card = deck.draw()) {
        EXPECT_EQ(Card::createFromStr(card.toStr()).spriteIndex, card.spriteIndex);
        seen.insert(card.spriteIndex);
    }
    EXPECT_EQ(seen.size(), 52U);
}

TEST(Hands, TheBetterOfTwoHandsGoesByResultNotByNumber) {
    const GameState state =
        readState(R"({"Slots":[{"Hands":[{"HandId":1,"HandStatus":5},{"HandId":2,"HandStatus":3}]}]})");
    // Status 3 is the win and 5 the push, so taking the highest number would pick the wrong hand.
    // With the first hand alone, the push is the best there is.
    EXPECT_EQ(HandStatusTypeToStr(getBestHand(state.hands()).handStatus), "WIN");
    EXPECT_EQ(HandStatusTypeToStr(getBestHand(state.hands().first(1)).handStatus), "PUSH");
}

}  // namespace
}  // namespace bj_app
