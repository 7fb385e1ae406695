/*
 * Drives the connector between a Java host and the library's core from both sides. Host messages
 * go in through messageFromSport() or the JNI entry point, and show up as FromSportMessage records
 * and in CommonModel; reports published on the core come out as lines that the Java class
 * probe/Recorder has heard. Publishing needs frames to run, while acknowledgements come inside the
 * call. Reading what the host heard also clears it, so each check sees only what came since the
 * last one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "common/model/CommonModel.h"
#include "engine/jni/Jni.h"
#include "sportService/JavaBridge.h"
#include "sportService/SportConnector.h"
#include "sportService/sport/FromSportMessage.h"
#include "sportService/sport/ToSportMessage.h"
#include "tests/framework/Framework.h"
#include "tests/jvm/Jvm.h"
#include "tests/support/InitMessage.h"

namespace sport_service {
namespace {

using common::CommonModel;
using kivra::jni::StaticMethod;
using test::InitMessage;

// The connector here is the fixture's own and starts without a core, so each test decides when
// init() happens. The stage is declared before the framework and so outlives it.
class Connector : public test::Jvm {
protected:
    void SetUp() override {
        Jvm::SetUp();
        // Starts the recorder, then throws away what it already holds, so a test begins with an
        // empty record.
        StaticMethod("probe/Recorder", "listen", "()V").callVoid();
        heard();
    }

    /// What the host has heard since the last time, one line a message.
    static std::string heard() {
        return StaticMethod("probe/Recorder", "take", "()Ljava/lang/String;").callString();
    }

    void fromHost(const std::string& text) {
        connector.messageFromSport(text);
        stage.runFrames(2);
    }

    /// Publishes a report as a client does, and gives what the host hears of it.
    template <class Message>
    std::string report(GameStateType state, int gameTypeId) {
        // Clears older lines first, so the returned text is what this one report caused. An empty
        // result means that the host heard nothing.
        heard();
        Message message;
        message.setState(state);
        message.setGameTypeId(gameTypeId);
        framework.probe().core().publish(message);
        stage.runFrames();
        return heard();
    }

    test::Stage stage;
    test::Framework framework{{}, test::Framework::withServices({})};
    core::ICore* core = &framework.launch("Bridge").core();
    std::vector<FromSportMessage>& published = framework.probe().record<FromSportMessage>();
    SportConnector connector;
};

TEST_F(Connector, AThousandMessagesFromAnotherJavaThreadAreAcknowledgedInsideTheirCallsAndPublishedInOrder) {
    constexpr std::size_t kCount = 1000;
    // The JNI entry point takes no connector, so this test sets up the shared instance and not the
    // fixture's.
    SportConnector::GetInstance()->init(core);
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);

    const std::jthread host([vm] {
        // A JNIEnv is valid only on its own thread, so this one hides the fixture's and comes from
        // attaching.
        JNIEnv* env = nullptr;
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        for (std::size_t id = 0; id < kCount; ++id) {
            jstring text = kivra::jni::toJava(env, InitMessage{.msgId = std::to_string(id)}.json());
            Java_com_morlenso_slidergamelib_KivraConnector_messageToKivra(env, nullptr, text);
            // An attached native thread has no Java frame to return from, so its local references
            // would pile up until it detaches.
            env->DeleteLocalRef(text);
            // Checked right after the call returns, without waiting for a frame: the
            // acknowledgement was given inside the call.
            EXPECT_EQ(heard(), fmt::format("{{\"MsgID\":\"{}\",\"Error\":{{\"Code\":\"S_OK\"}}}}\n", id));
        }
        // No text at all is answered as an empty one.
        Java_com_morlenso_slidergamelib_KivraConnector_messageToKivra(env, nullptr, nullptr);
        EXPECT_EQ(heard(), "{\"Error\":{\"Code\":\"E_ERROR(10)\",\"Description\":\"Json parse failed\"}}\n");
        vm->DetachCurrentThread();
    });

    // The main thread runs frames while the host thread is still sending. The ids 0 to 999 must
    // then be found at the same positions.
    ASSERT_TRUE(stage.waitUntil([&] { return published.size() >= kCount; }));
    for (std::size_t id = 0; id < kCount; ++id) ASSERT_EQ(published[id].getMsgId(), std::to_string(id));
}

TEST_F(Connector, BeforeItsAppRunsItAcknowledgesAndDrops) {
    fromHost(InitMessage().json());
    // The message came before init(), got its S_OK and was not kept: initialising afterwards does
    // not bring it back.
    connector.init(core);
    stage.runFrames();
    EXPECT_THAT(heard(), testing::HasSubstr("S_OK"));
    EXPECT_TRUE(published.empty());
}

TEST_F(Connector, AnInitFillsTheSessionAndAResetEndsIt) {
    connector.init(core);
    fromHost(InitMessage{.gameBaseUrl = "https://games.test", .currency = "SEK", .sso = "token"}.json());
    // A reference into the model, so the checks below see later changes without reading it again.
    const auto& session = CommonModel::read<common::SessionInfo>();
    EXPECT_EQ(CommonModel::read<common::AppInfo>().gameBaseUrl, "https://games.test");
    EXPECT_EQ(session.currencyCode, "SEK");
    EXPECT_TRUE(session.loggedIn);

    fromHost(R"({"MsgID":"2","GameState":{"Visible":"hide"}})");
    // An init during a running session changes neither currency nor login: "SEK" stays although
    // "USD" was sent.
    fromHost(InitMessage{.currency = "USD", .sso = ""}.json());
    EXPECT_EQ(session.currencyCode, "SEK");
    EXPECT_TRUE(session.loggedIn);

    fromHost(R"({"MsgID":"3","GameState":{"State":"reset"}})");
    // A reset ends the login but leaves the old token in place, so loggedIn is what tells whether
    // a session exists. Of the four messages sent, three were published.
    EXPECT_FALSE(session.loggedIn);
    EXPECT_EQ(session.ssoToken, "token");
    EXPECT_EQ(published.size(), 3U);
}

TEST_F(Connector, ALanguageThatTheBrandLacksBecomesItsDefault) {
    connector.init(core);
    // Brand, language asked for, language granted. "en" is granted but "EN" falls back to "de",
    // while "DE" stays as it was sent. A brand that is not listed keeps whatever was asked, even
    // "xx".
    const std::array<const char*, 3> cases[] = {{"sandbox_de", "fr", "de"},
                                                {"sandbox_de", "en", "en"},
                                                {"sandbox_de", "EN", "de"},
                                                {"sandbox_de", "DE", "DE"},
                                                {"unlisted", "xx", "xx"}};
    for (const auto& [brand, wanted, granted] : cases) {
        fromHost(InitMessage{.language = wanted, .brand = brand}.json());
        EXPECT_EQ(published.back().getInfo().getLanguage(), granted);
        EXPECT_EQ(CommonModel::read<common::AppInfo>().language, granted);
    }
}

TEST_F(Connector, ForwardsTheFirstResetNoticeAndAnswersLaterOnesWithTheLastLogin) {
    connector.init(core);
    // No init has come yet, so this notice goes out to the host.
    EXPECT_EQ(report<ResetMessage>(GameStateType::Reset, kNoGameType), "{\"GameState\":\"Reset\"}\n");
    fromHost(InitMessage{.sso = "token", .visible = "showleft"}.json());

    // After a login the host hears nothing of a reset. The connector publishes an Init itself,
    // built from the stored login: the game type comes from the report, the left hint from
    // "showleft", and the info part is absent.
    EXPECT_EQ(report<ResetMessage>(GameStateType::Reset, 20108), "");
    ASSERT_EQ(published.size(), 2U);
    const KivraGameState& state = published[1].getGameState();
    EXPECT_EQ(state.getGameState(), SportCommand::Init);
    EXPECT_EQ(state.getGameTypeId(), 20108);
    EXPECT_EQ(state.getHintPosition(), HintPositionType::Left);
    EXPECT_EQ(published[1].getLoginInfo(), published[0].getLoginInfo());
    EXPECT_FALSE(published[1].getInfo().isPresent());
}

TEST_F(Connector, WithoutAGameTypeOnlyAnErrorReachesTheHost) {
    connector.init(core);
    // The state is the same in the three reports, so only the message type and the game type
    // decide: a plain report needs a game type, an error does not.
    EXPECT_EQ(report<ToSportMessage>(GameStateType::Initialized, kNoGameType), "");
    EXPECT_NE(report<ErrorMessage>(GameStateType::Initialized, kNoGameType), "");
    EXPECT_NE(report<ToSportMessage>(GameStateType::Initialized, 20207), "");
}

}  // namespace
}  // namespace sport_service
