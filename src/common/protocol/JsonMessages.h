/*
 * Joins a message base with a JSON body class, so that one object is both the message and its
 * content. Requests write the body as their text; responses hand the text to the body and pick up
 * a reported error in `parse`.
 */
#pragma once

// Requests and responses whose bodies are classes of the JSON object model.

#include <string>

#include "common/json/JsonArray.h"
#include "common/json/JsonObject.h"
#include "common/protocol/JsonRequest.h"
#include "common/protocol/JsonResponse.h"

namespace common {

template <class Body>
class JsonRequestImpl : public JsonRequest, public Body {
public:
    bool serialize(std::string& text) const override {
        text = Body::toString();
        return true;
    }
};

template <class Body>
class JsonResponseImpl : public JsonResponse, public Body {
public:
    bool deserialize(const std::string& text) override { return Body::fromString(text); }
    // Text that fails to parse sets no error state, so the body's parse failure has to be asked
    // for separately.
    bool isValid() const override { return !Body::hasParseError() && JsonResponse::isValid(); }

    void parse(const rapidjson::Value& value) override {
        // The body is still parsed after an error.
        if (ErrorState error; getError(value, error)) setError(error);
        Body::parse(value);
    }
};

using JsonRequestObject = JsonRequestImpl<json_wrapper::JsonObject>;
template <class Element>
using JsonRequestArray = JsonRequestImpl<json_wrapper::JsonArray<Element>>;
using JsonResponseObject = JsonResponseImpl<json_wrapper::JsonObject>;

}  // namespace common
