/*
 * Feeds JSON texts to the response classes and checks what they accept, what they read and which
 * error they report, and also what the requests send. An answer may carry further JSON inside a
 * string member, which is parsed in its turn. Refusing an answer and reading it are separate
 * matters: deserialize returns false for an error, yet the other members are still filled in.
 * Members of the wrong type are passed over and do not spoil the rest.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "common/json/JsonValue.h"
#include "common/protocol/Configuration.h"
#include "common/protocol/GameApiResponse.h"
#include "common/protocol/JsonMessages.h"

namespace common {
namespace {

TEST(Protocol, AnAnswerIsAnErrorByItsErrorMembersAlone) {
    // Error decides whenever it is present, even as 0 or with the wrong type, and ErrorId counts
    // only without it. 5000000000 does not fit 32 bits and is no error. The game's answer is
    // looked at when the platform reports no error, must be a string, and borrows the outer
    // description if it has none of its own.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Error":0,"ErrorId":5})", ""},
        {R"({"Error":"5","ErrorId":5})", ""},
        {R"({"Error":5000000000})", ""},
        {R"([{"Error":5}])", ""},
        {R"({"ErrorId":5,"ErrorDesc":"No funds"})", "Platform [5] No funds"},
        {R"({"Error":-1,"ErrorId":5,"ErrorDesc":7})", "Platform [-1]"},
        {R"({"GameResponce":"{\"Error\":7}","ErrorDesc":"outer"})", "Game [7] outer"},
        {R"({"GameResponce":"{\"Error\":7,\"ErrorDesc\":\"inner\"}","ErrorDesc":"outer"})", "Game [7] inner"},
        {R"({"Error":3,"GameResponce":"{\"Error\":7}"})", "Platform [3]"},
        {R"({"GameResponce":{"Error":7}})", ""},
    };
    for (const auto& [text, error] : cases) {
        GameApiResponse response;
        const bool accepted = response.deserialize(text);
        EXPECT_EQ(response.getError().toString(), error) << text;
        // An empty expected text stands for an accepted answer.
        EXPECT_EQ(accepted, *error == '\0') << text;
        EXPECT_EQ(response.isValid(), accepted) << text;
    }
}

TEST(Protocol, ALoginErrorHasATypeWithoutAName) {
    AuthenticationResponse response;
    EXPECT_FALSE(response.deserialize(R"({"ErrorId":401})"));
    EXPECT_EQ(response.getError().getErrorType(), ErrorType::Authentication);
    // The type's name is empty, but the space after it is still written, hence the leading blank.
    EXPECT_EQ(response.getError().toString(), " [401]");
}

TEST(Protocol, TheEnvelopeIsReadEvenWithAnError) {
    GameApiResponse response;
    // The balance is too big for 32 bits, the provider's data is JSON inside a string, and both
    // lists contain an entry that is not an object.
    EXPECT_FALSE(response.deserialize(R"({
        "Error": 66, "Balance": 5000000000, "GameId": 12, "ProviderGameId": "p",
        "ProviderData": "{\"PartnerSessionId\":\"s\",\"ParticipationId\":\"t\"}",
        "StatusInfo": [7, {"FeatureId": 2, "FeatureMessage": "Take a break",
                           "Actions": [{"Id": 1, "Text": "OK"}, null, {"Id": 3}]}]})"));

    EXPECT_EQ(response.getBalance(), 5'000'000'000);
    EXPECT_EQ(response.getGameId(), 12);
    EXPECT_EQ(response.getProviderGameId(), "p");
    EXPECT_EQ(response.getProviderData().getPartnerSessionId(), "s");
    EXPECT_EQ(response.getProviderData().getParticipationId(), "t");

    // The bare 7 is skipped and takes no place in the list.
    ASSERT_EQ(response.getStatusInfoData().infos.size(), 1U);
    const RegulationData::RegulationInfo& info = response.getStatusInfoData().infos[0];
    EXPECT_EQ(info.featureId, 2);
    EXPECT_EQ(info.featureMessage, "Take a break");
    // The null is dropped, but an action without a text keeps its place, with an id of 0 in place
    // of the 3 that was sent.
    ASSERT_EQ(info.actions.size(), 2U);
    EXPECT_EQ(info.actions[0].id, 1);
    EXPECT_EQ(info.actions[0].text, "OK");
    EXPECT_EQ(info.actions[1].id, 0) << "an id without a text";
}

TEST(Protocol, MembersOfAnyOtherTypeChangeNothing) {
    // The last value is a string holding broken JSON, which matters for the members that are
    // parsed a second time.
    for (const char* value : {"null", "true", "12.5", "1e30", "[]", "[[{}]]", "{}", "\"[\""}) {
        GameApiResponse response;
        response.setBalance(100);
        // Doubled braces are how fmt writes a single one, and {0} puts the same value in each
        // place.
        EXPECT_TRUE(response.deserialize(fmt::format(
            R"({{"Error":{0},"ErrorDesc":{0},"Balance":{0},"GameId":{0},"ProviderGameId":{0},"ProviderData":{0},)"
            R"("GameResponce":{0},"StatusInfo":[{0},{{"FeatureId":{0},"FeatureMessage":{0},"Actions":{0}}},)"
            R"({{"Actions":[{{"Id":{0},"Text":{0}}}]}}]}})",
            value)))
            << value;
        // The balance set beforehand survives, so a member that cannot be read does not reset it
        // to zero.
        EXPECT_EQ(response.getBalance(), 100) << value;
    }
}

TEST(Protocol, OnlyABalanceThatAWalletCanHoldIsTold) {
    // Only a whole number from zero up counts: a string, a negative number and even 99500.0 leave
    // the balance untold. An error does not hide it, as the last row shows.
    const std::pair<const char*, std::optional<std::int64_t>> answers[] = {
        {R"({"Balance": 0})", 0},
        {R"({"Balance": 5000000000})", 5'000'000'000},
        {"{}", std::nullopt},
        {R"({"Balance": null})", std::nullopt},
        {R"({"Balance": "99500"})", std::nullopt},
        {R"({"Balance": 99500.0})", std::nullopt},
        {R"({"Balance": -1})", std::nullopt},
        {R"({"Error": 17, "Balance": 300})", 300},
    };
    for (const auto& [text, balance] : answers) {
        GameApiResponse response;
        response.deserialize(text);
        // Both sides become optionals, so a balance of 0 stays distinct from none.
        EXPECT_EQ(response.hasBalance() ? std::optional(response.getBalance()) : std::nullopt, balance)
            << text;
    }
}

TEST(Protocol, WhatIsNotJsonIsRefused) {
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("<html>"), std::string(1'000'000, '[')}) {
        EXPECT_FALSE(GameApiResponse().deserialize(text));
        EXPECT_FALSE(ConfigurationResponseString().deserialize(text));
    }
}

TEST(Protocol, APlayersRequestCarriesWholeHeaderLines) {
    struct Request : AuthRequest {
        // The headers are what is tested; the body is left untouched.
        bool serialize(std::string&) const override { return true; }
    } request;
    request.setAuthData(42, "secret");
    EXPECT_THAT(request.getHeaders(),
                testing::ElementsAre("Content-Type: application/json; charset=utf-8", "X-QORT-PlayerId:42",
                                     "X-QORT-PlayerToken:secret"));
}

TEST(Protocol, AConfigurationIsAskedForByIdentityAndTheLastEntryAnswers) {
    ConfigurationRequest request;
    request.setIdentity(ConfigurationRequest::formatIdentity("A/%SKIN_CODE%/B", "skin"));
    std::string body;
    ASSERT_TRUE(request.serialize(body));
    // The version is 0 when none was set, and the text is compared with its line breaks and
    // indentation.
    EXPECT_EQ(body, "[\n    {\n        \"V\": 0,\n        \"Id\": \"A/skin/B\"\n    }\n]");

    ConfigurationResponseString response;
    // The entry without an id and the bare 5 are skipped, so b is the last usable one. It has no
    // version and reports -1, not the 3 of the entry before.
    EXPECT_TRUE(response.deserialize(R"([{"Id":"a","V":3,"C":"one"},{"Id":"b","C":"two"},{"C":"no id"},5])"));
    EXPECT_EQ(response.getValue().getValue(), "two");
    EXPECT_EQ(response.getIdentity(), "b");
    EXPECT_EQ(response.getVersion(), -1);
    // Neither entry has both an id and a content that are strings, so no configuration is left.
    EXPECT_FALSE(response.deserialize(R"([{"Id":7,"C":"one"},{"Id":"b","C":null}])"));
}

TEST(Protocol, AnAnswerOfTheObjectModelIsInvalidForAnErrorOrBrokenText) {
    struct Response : JsonResponseObject {
        // The member is handed its owner, which is how deserialize can fill it by name.
        json_wrapper::JsonValue<int> count{"Count", this};
    };
    Response good, refused, broken;
    good.deserialize(R"({"Count":2})");
    refused.deserialize(R"({"Count":3,"ErrorId":67})");
    broken.deserialize("{");

    EXPECT_TRUE(good.isValid());
    EXPECT_FALSE(refused.isValid());
    // The value is read although the error makes the answer invalid.
    EXPECT_EQ(refused.count.getValue(), 3);
    EXPECT_FALSE(broken.isValid());
}

}  // namespace
}  // namespace common
