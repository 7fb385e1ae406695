#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/jni/NetworkConnectivity.h"
#include "common/queues/CasinoTimer.h"
#include "engine/http/HttpClient.h"
#include "network/service/INetworkClient.h"
#include "network/service/RetryRule.h"

namespace http_communication {

/// Sees each request through to exactly one response: it retries failed transfers, gives up on an answer
/// that does not come, and holds synchronous requests back while a locking one is in flight.
class NetworkProvider : public common::INetworkConnectionListener {
public:
    NetworkProvider();
    ~NetworkProvider() override;

    void registerClient(INetworkClient* client) { client_ = client; }
    void unregisterClient() { client_ = nullptr; }

    /// Sends the request, or holds it back. Whatever goes wrong is reported in its response.
    void sendRequest(const HttpNetworkRequest& request);

    /// A sender that is no longer connected loses its requests, all but a locking one. They get no response.
    void onNetworkConnectionStatus(const NetworkConnectionStatus& status);
    /// Drops every request of every app, and closes the connections.
    void disconnect();

    void onNetworkStatusNotification(
        std::shared_ptr<NetworkConnectionStatusNotification> notification) override;

    /// The seconds between a failed transfer and its retry.
    float getReconnectTimeout() const { return reconnectTimeout_; }
    void setReconnectTimeout(float seconds) { reconnectTimeout_ = seconds; }
    /// The seconds that a request's first transfer may take.
    float getResponseTimeout() const { return responseTimeout_; }
    void setResponseTimeout(float seconds) { responseTimeout_ = seconds; }
    int getReconnectAttempts() const { return reconnectAttempts_; }
    void setReconnectAttempts(int attempts) { reconnectAttempts_ = attempts; }

private:
    /// Never used twice, so that a late answer finds nothing.
    using Ticket = std::uint64_t;

    struct RequestData {
        kivra::HttpRequest transfer;
        /// Runs the response time-out, or the delay before a retry.
        common::CasinoTimer timer;
        std::shared_ptr<NetworkUserData> userData;
        int retries = 0;
        bool lock = false;
        bool repeatable = true;
        /// A transfer that may have reached the server has failed.
        bool mayHaveReached = false;
        std::optional<unsigned> playerSession;
    };

    bool pushToQueue(const HttpNetworkRequest& request);
    void releaseHeldRequests();
    /// Ends a request whose player's session has ended as failed, before it goes out.
    bool failIfPlayerHasLeft(Ticket ticket);
    void startTransfer(Ticket ticket);
    void onHttpRequestCompleted(Ticket ticket, const kivra::HttpResponse& response);
    void onHttpRequestError(Ticket ticket, const Setback& setback, int code, const std::string& errorText);
    void onRetry(Ticket ticket);
    void responseTimeout(Ticket ticket);
    void notifyRequestSucceeded(const RequestData& data, int code, std::string errorText, std::string body);
    void notifyRequestFailed(const RequestData& data, int code, std::string errorText);
    void notify(const RequestData& data, int code, std::string errorText, std::string body);
    /// Ends the request once it has been answered for.
    void finalizeRequest(Ticket ticket);
    void removeRequest(Ticket ticket);
    void clearRequests(int appId);
    void clearRequestsQueue(const std::string& appName);

    INetworkClient* client_ = nullptr;
    std::map<Ticket, RequestData> inFlight_;
    Ticket lastTicket_ = 0;
    std::map<std::string, std::vector<HttpNetworkRequest>> heldByAppName_;
    std::unique_ptr<kivra::HttpClient> http_;
    float reconnectTimeout_ = 2;
    float responseTimeout_ = 180;
    int reconnectAttempts_ = 5;
};

}  // namespace http_communication
