#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "common/protocol/JsonResponse.h"

namespace common {

/// Waits for the answer to one request.
class IResponseHandler {
public:
    virtual ~IResponseHandler() = default;

    virtual void handleData(const std::string& body) = 0;
    virtual void handleError(const ErrorState& error) = 0;
};

/// Turns a body, or a network error, into a T for its callback, which tells them apart by `isValid`.
template <std::derived_from<JsonResponse> T>
class ResponseHandler : public IResponseHandler {
public:
    using Callback = std::function<void(T&)>;

    explicit ResponseHandler(Callback callback) : callback_(std::move(callback)) {}

    void handleData(const std::string& body) override {
        T response;
        static_cast<JsonResponse&>(response).deserialize(body);
        callback_(response);
    }

    void handleError(const ErrorState& error) override {
        T response;
        response.setError(error);
        callback_(response);
    }

private:
    Callback callback_;
};

}  // namespace common
