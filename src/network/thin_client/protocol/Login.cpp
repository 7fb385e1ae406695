/*
 * Writes the login fields as one JSON object, and copies the player's data from the answer into
 * the response's login data.
 */
#include "network/thin_client/protocol/Login.h"

#include "common/json/Json.h"

namespace thin_client {

namespace json = common::json;

bool LoginRequest::serialize(std::string& text) const {
    json::Document body;
    json::add(body, body, "AuthToken", authToken_);
    json::add(body, body, "ProviderId", providerId_);
    json::add(body, body, "SkinCode", skinCode_);
    json::add(body, body, "Country", countryCode_);
    json::add(body, body, "ProviderData", providerData_);
    text = json::toPrettyText(body);
    return true;
}

bool LoginResponse::deserializeResponse(const rapidjson::Value& root) {
    // The base class reads the answer first; when it refuses, the login data stays untouched.
    if (!AuthenticationResponse::deserializeResponse(root)) return false;
    // Each field is optional: a missing one keeps its earlier value and the call still succeeds.
    if (const auto id = json::get<int>(root, "PlayerId")) loginData_.setPlayerId(*id);
    if (const auto token = json::get<std::string>(root, "PlayerToken")) loginData_.setPlayerToken(*token);
    if (const auto data = json::get<std::string>(root, "ProviderData")) loginData_.setProviderData(*data);
    return true;
}

}  // namespace thin_client
