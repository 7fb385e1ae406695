#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/HttpMessages.h"
#include "contract/Subscription.h"
#include "network/INetworkLayer.h"

namespace common {

/// The network layer over the data bus: its requests are carried out by the app "core.Network".
///
/// A handler gets a body only from a 200 answer that is JSON. Anything else is a network error whose id is
/// the HTTP status, or -1 when there was no status or no JSON.
class NetworkLayer : public INetworkLayer {
public:
    NetworkLayer() = default;
    NetworkLayer(const NetworkLayer&) = delete;
    NetworkLayer& operator=(const NetworkLayer&) = delete;
    ~NetworkLayer() override;

    bool init(core::ICore* core) override;
    void disconnect() override;

    void addBinding(const Binding& binding) override { bindings_.addBinding(binding); }
    const Binding* getBinding(const std::string& name) const override;
    void clearBindings() { bindings_.clear(); }

    void registerClient(INetworkClient* client) override { clients_.push_back(client); }
    void unregisterClient(INetworkClient* client) override { std::erase(clients_, client); }

    int send(const std::string& bindingName, const JsonRequest& request) override;
    int send(const std::string& bindingName, std::string body, JsonRequest::Headers headers) override;
    int send(int requestId) override;
    int retainRequest(int requestId) override;
    int releaseRequest(int requestId) override;
    bool internalSend(int requestId, const std::string& bindingName, const JsonRequest& request) override;
    int addHandler(std::unique_ptr<IResponseHandler> handler) override;
    bool removeHandler(int requestId) override { return requests_.erase(requestId) > 0; }

    virtual void onNetworkStatus(const http_communication::NetworkConnectionStatusNotification&) {}

protected:
    using HttpRequest = http_communication::HttpNetworkRequest;
    using HttpResponse = http_communication::HttpNetworkResponse;

    /// False from a disconnect until the next send.
    bool isActive() const { return active_; }
    const Bindings& ownBindings() const { return bindings_; }
    /// The request whose handler is running; kNoRequest outside a handler.
    int answeredRequestId() const { return answeredRequestId_; }
    /// Whether the answer whose handler is running came to a repeat, after the answer to a transfer that may
    /// have reached the server was lost.
    bool isAnswerAfterLoss() const { return isAnswerAfterLoss_; }
    /// Whether the request still waits for its answer, which the network app may be sending again for.
    bool isAwaitingAnswer(int requestId) const { return requests_.contains(requestId); }

private:
    struct RequestData {
        bool isLocking() const { return sent && sent->lock; }

        std::shared_ptr<IResponseHandler> handler;
        std::optional<HttpRequest> sent;
        int references = 1;
    };

    int getNextRequestId();
    RequestData* findRequest(int requestId);
    bool fillNetworkRequest(const std::string& bindingName, HttpRequest& request) const;
    /// Keeps the request with its handler, so that `send(requestId)` can send it again.
    void bindRequest(int requestId, const HttpRequest& request);
    bool publish(int requestId, HttpRequest request);

    void onBusResponse(const HttpResponse& response);
    void responseHandler(const HttpResponse& response);
    void internalOnResponse(int requestId, const std::string& body);
    void internalOnNetworkError(int requestId, const ErrorState& error);

    std::weak_ptr<core::ICore> core_;
    core::Subscription responses_;
    bool active_ = true;
    Bindings bindings_;
    int lastRequestId_ = kNoRequest;
    int answeredRequestId_ = kNoRequest;
    bool isAnswerAfterLoss_ = false;
    std::map<int, RequestData> requests_;
    std::vector<INetworkClient*> clients_;
};

}  // namespace common
