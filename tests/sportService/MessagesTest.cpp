/*
 * Checks the two directions of the host's JSON separately: reading a text into a FromSportMessage,
 * and writing a ToSportMessage as text. Reading is lenient, since a part that does not fit is left
 * absent or at its default while deserialize() still succeeds. Writing is exact, down to the order
 * of the members.
 */
#include <gmock/gmock.h>

#include "sportService/sport/FromSportMessage.h"
#include "sportService/sport/ToSportMessage.h"

namespace sport_service {
namespace {

// A failed parse is reported with its text but does not stop the test, so the caller still gets a
// message to examine.
FromSportMessage read(const std::string& text) {
    FromSportMessage message;
    EXPECT_TRUE(message.deserialize(text)) << text;
    return message;
}

TEST(HostMessage, ReadsTheWordsOfAGameStateInAnyCase) {
    using enum HintPositionType;
    // Any one usable member makes the state present, even GameType alone. A State that is a number
    // is passed over: with 7 and ShowRight the command is None, yet the state is visible with its
    // hint on the right.
    const struct {
        const char* json;
        SportCommand command;
        bool visible;
        HintPositionType hint;
    } cases[] = {
        {R"({"State":"INIT"})", SportCommand::Init, false, Default},
        {R"({"State":"reset","Visible":"Show"})", SportCommand::Reset, true, Default},
        {R"({"State":"Logout","Visible":"hide"})", SportCommand::Logout, false, Default},
        {R"({"Visible":"showleft"})", SportCommand::None, true, Left},
        {R"({"State":7,"Visible":"ShowRight"})", SportCommand::None, true, Right},
        {R"({"GameType":20207})", SportCommand::None, false, Default},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const KivraGameState state =
            read(std::string(R"({"GameState":)") + expected.json + "}").getGameState();
        EXPECT_TRUE(state.isPresent());
        EXPECT_EQ(state.getGameState(), expected.command);
        EXPECT_EQ(state.getVisible(), expected.visible);
        EXPECT_EQ(state.getHintPosition(), expected.hint);
    }
}

// An unknown word spoils the whole pod: State start makes the game state absent although Visible
// is valid beside it. Some pods also hang on one member, as a login without State or a score
// without Show is absent whatever else it holds. Show must be a word, so the boolean true does not
// count.
TEST(HostMessage, APodOfTheWrongShapeIsAbsentAndNoError) {
    for (const char* text : {
             "{}",
             R"({"AppInfo":[],"HostLogin":"login","GameState":"init","NetworkStatus":true,"Score":1})",
             R"({"GameState":{}})",
             R"({"GameState":{"State":"start","Visible":"show"}})",
             R"({"GameState":{"State":"init","Visible":"maybe"}})",
             R"({"GameState":{"GameType":"20207"}})",
             R"({"HostLogin":{"SSO":"token"}})",
             R"({"NetworkStatus":"slow"})",
             R"({"Score":{"Height":80}})",
             R"({"Score":{"Show":true}})",
         }) {
        const FromSportMessage message = read(text);
        EXPECT_FALSE(message.getInfo().isPresent() || message.getLoginInfo().isPresent() ||
                     message.getGameState().isPresent() || message.getNetworkStatus().isPresent() ||
                     message.getScore().isPresent())
            << text;
    }
}

// Here each pod has what it needs to be present, and only single members are dropped. In the list
// the text x and the fraction 1.5 go, while 20207 and 20108 stay in their order.
TEST(HostMessage, SkipsMembersOfTheWrongType) {
    const FromSportMessage message =
        read(R"({"MsgID":5,"NetworkStatus":"Connected","HostLogin":{"State":"Logout"},
        "AppInfo":{"Brand":1,"RudoruDivor":[20207,"x",1.5,20108]},"Score":{"Show":"TRUE","Height":80}})");
    EXPECT_EQ(message.getMsgId(), "");
    EXPECT_EQ(message.getInfo().getBrand(), "");
    EXPECT_THAT(message.getInfo().getRudoruDivor(), testing::ElementsAre(20207, 20108));
    EXPECT_TRUE(message.getLoginInfo().isPresent());
    EXPECT_TRUE(message.getNetworkStatus().getConnected());
    EXPECT_TRUE(message.getScore().getShow());
    EXPECT_EQ(message.getScore().getHeight(), 80);
}

TEST(HostMessage, WritesItsMembersInAFixedOrder) {
    TrackerEvent page;
    page.setType(TrackerMsgType::Page);
    page.setName("Help");
    HostAction cashier;
    cashier.setAction(HostActionType::OpenCashier);

    // The setters are called in another order than the expected text has, so the order must come
    // from serialize(). The action without a type is left out, whereas a balance of 0 is a real
    // value and is written. The quotes in the description must come out escaped.
    ToSportMessage message;
    message.setGameTypeId(20207);
    message.setTracker(page);
    message.getRequestHostAction().add(cashier);
    message.getRequestHostAction().add(HostAction());
    message.setBalance(0);
    message.setState(GameStateType::EndRound);
    message.setError({SportErrorType::LogoutError, "a \"quote\""});
    message.setMsgId("7");

    std::string text;
    ASSERT_TRUE(message.serialize(text));
    EXPECT_EQ(text,
              R"j({"MsgID":"7","Error":{"Code":"E_ERROR(3)","Description":"a \"quote\""},)j"
              R"("GameState":"EndRound","Balance":{"Value":0},"RequestHostAction":[{"Type":"OpenCashier"}],)"
              R"("Tracker":{"Type":"Page","Name":"Help"},"GameType":20207})");
}

}  // namespace
}  // namespace sport_service
