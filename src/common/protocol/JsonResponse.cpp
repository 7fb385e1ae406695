/*
 * Parses an answer's text and extracts the error it reports, for the envelope and for JSON text
 * nested inside it alike.
 */
#include "common/protocol/JsonResponse.h"

#include "common/json/Json.h"
#include "engine/files/Json.h"

namespace common {

bool JsonResponse::deserialize(const std::string& text) {
    json::Document document;
    return kivra::parseJson(text, document) && deserializeResponse(document);
}

bool JsonResponse::deserializeResponse(const rapidjson::Value& root) {
    ErrorState error;
    if (getError(root, error)) setError(error);
    // Judges this root alone: an error stored earlier by `setError` affects `isValid` but not this
    // result.
    return !root.IsNull() && !error.isError();
}

bool JsonResponse::getError(const rapidjson::Value& value, ErrorState& error) const {
    // A present "Error" hides "ErrorId" even when it is 0: {"Error": 0, "ErrorId": 5} reports no
    // error.
    const int id = json::get<int>(value, json::find(value, "Error") ? "Error" : "ErrorId").value_or(0);
    if (id == 0) return false;
    error.setErrorType(getResponseErrorType());
    error.setErrorId(id);
    if (auto description = json::get<std::string>(value, "ErrorDesc")) error.setErrorDesc(*description);
    return true;
}

bool JsonResponse::getError(const std::string& text, ErrorState& error) const {
    json::Document document;
    return kivra::parseJson(text, document) && getError(document, error);
}

}  // namespace common
