#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "common/protocol/ErrorState.h"
#include "common/protocol/ISerializable.h"

namespace common {

/// The base of every answer from the game server. An answer reports an error with a non-zero integer
/// "Error", or "ErrorId" when it has no "Error", and describes it in "ErrorDesc".
class JsonResponse : public ISerializable {
public:
    /// False for text that is not JSON, and whenever `deserializeResponse` is.
    bool deserialize(const std::string& text) override;
    bool serialize(std::string& /*text*/) const override { return false; }

    /// Whether no error has been read or set.
    virtual bool isValid() const { return !error_.isError(); }
    /// Reads the root, which may be of any type. False when it is null or reports an error.
    virtual bool deserializeResponse(const rapidjson::Value& root);
    virtual ErrorType getResponseErrorType() const { return ErrorType::Platform; }

    const ErrorState& getError() const { return error_; }
    void setError(const ErrorState& error) { error_ = error; }

    /// Whether the value, or the JSON text, reports an error; if so it is written to `error`.
    bool getError(const rapidjson::Value& value, ErrorState& error) const;
    bool getError(const std::string& text, ErrorState& error) const;

private:
    ErrorState error_;
};

/// The answer to a login.
class AuthenticationResponse : public JsonResponse {
public:
    ErrorType getResponseErrorType() const override { return ErrorType::Authentication; }
};

}  // namespace common
