/*
 * Writes the messages for joining, playing at and leaving a table, and unpacks a game's answer. A
 * game's request builds a document and a body and hands both to the shared envelope code, as the
 * jackpot request does with an empty body. The answer is JSON text held in a string field of the
 * outer JSON, so it takes a parse of its own.
 */
#include "network/thin_client/protocol/Table.h"

#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "common/url/UrlArguments.h"
#include "contract/Assertion.h"
#include "engine/files/Json.h"

namespace thin_client {

namespace json = common::json;

bool JoinRequest::deserialize(const std::string&) {
    common::assertionFailed();
    return false;
}

bool JoinRequest::serialize(std::string& text) const {
    json::Document body;
    json::add(body, body, "PlayChips", playChips_);
    json::add(body, body, "ProvideSummary", provideSummary_);
    json::add(body, body, "LeaveTable", leaveTable_);
    json::add(body, body, "ProviderData", providerData_);
    text = json::toPrettyText(body);
    return true;
}

bool GameRequest::serializeRequest(rapidjson::Document& document, rapidjson::Value& body,
                                   std::string& text) const {
    // A RapidJSON document made without a type is null, so the caller has to create both as
    // objects even when the body has nothing in it.
    if (document.IsNull() || body.IsNull()) return false;
    json::add(document, document, "Request", std::move(body));
    json::add(document, document, "ProviderData", json::Value(rapidjson::kObjectType));
    // Written only when set, so a missing field stands for false.
    if (watchMode_) json::add(document, document, "WatchMode", true);
    text = json::toText(document);
    return true;
}

bool GameResponse::getGameResponse(const rapidjson::Value& answer, rapidjson::Document& gameAnswer) {
    const auto text = json::get<std::string>(answer, "GameResponce");
    // Without the field, nothing is parsed and `gameAnswer` is left as it was.
    return text && kivra::parseJson(*text, gameAnswer);
}

bool JackpotRequest::serialize(std::string& text) const {
    json::Document document(rapidjson::kObjectType);
    json::Value body(rapidjson::kObjectType);
    return serializeRequest(document, body, text);
}

bool JackpotRequest::fillUrl(const std::string& urlTemplate, std::string& url) const {
    url = urlTemplate;
    common::Utils::replaceStr(url, "%PROVIDER_ID%", std::to_string(providerId_));
    // Encoded because the value becomes part of a URL; the provider id is a plain number and needs
    // none.
    common::Utils::replaceStr(url, "%CURRENCY%", common::UrlArguments::encodeArgValue(currency_));
    return true;
}

bool LeaveRequest::deserialize(const std::string&) {
    common::assertionFailed();
    return false;
}

bool LeaveRequest::serialize(std::string& text) const {
    text = "{}";
    return true;
}

}  // namespace thin_client
