#pragma once

#include <memory>
#include <string>

#include "common/protocol/JsonRequest.h"
#include "common/url/Binding.h"
#include "network/ResponseHandler.h"

namespace core {
class ICore;
}

namespace common {

/// Hears the outcome of every request that has a handler, just before the handler does.
class INetworkClient {
public:
    virtual ~INetworkClient() = default;

    virtual void onResponse(int requestId, const std::string& body) = 0;
    virtual void onNetworkError(int requestId, int errorId, const std::string& description) = 0;
};

/// An app's way to the game server: it sends requests to endpoints by name and routes each answer to the
/// handler of its request.
///
///     network.request<LoginResponse>("LOGIN", login, [](LoginResponse& answer) { ... });
class INetworkLayer {
public:
    /// The id of a request that was not sent.
    static constexpr int kNoRequest = 0;

    virtual ~INetworkLayer() = default;

    /// False without a core.
    virtual bool init(core::ICore* core) = 0;
    /// Gives up the pending requests: their handlers are freed uncalled. A locking request still reaches
    /// the server. The next send connects again.
    virtual void disconnect() = 0;

    virtual void addBinding(const Binding& binding) = 0;
    /// The layer's own binding of that name, or else the global one, or else null.
    virtual const Binding* getBinding(const std::string& name) const = 0;

    /// The client is not owned.
    virtual void registerClient(INetworkClient* client) = 0;
    virtual void unregisterClient(INetworkClient* client) = 0;

    /// Sends without a handler, and returns the request's id.
    virtual int send(const std::string& bindingName, const JsonRequest& request) = 0;
    virtual int send(const std::string& bindingName, std::string body, JsonRequest::Headers headers) = 0;
    /// Sends a retained request once more. Its handler gets the new answer.
    virtual int send(int requestId) = 0;

    /// An answer releases its request once; one that was retained lives on. Both return the new count.
    virtual int retainRequest(int requestId) = 0;
    virtual int releaseRequest(int requestId) = 0;

    /// Sends under an id from `addHandler`. False without the binding, or when the body cannot be written.
    virtual bool internalSend(int requestId, const std::string& bindingName, const JsonRequest& request) = 0;
    /// Returns the id of the request that the handler is to wait for.
    virtual int addHandler(std::unique_ptr<IResponseHandler> handler) = 0;
    virtual bool removeHandler(int requestId) = 0;

    /// Sends the message and calls back with its answer, read as a T. Returns the request's id.
    template <class T>
    int request(const std::string& bindingName, const JsonRequest& message,
                typename ResponseHandler<T>::Callback onResponse) {
        const int id = addHandler(std::make_unique<ResponseHandler<T>>(std::move(onResponse)));
        if (internalSend(id, bindingName, message)) return id;
        removeHandler(id);
        return kNoRequest;
    }
};

}  // namespace common
