// The bus messages between an app's network layer and the HTTP service, "core.Network".

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/IData.h"

namespace http_communication {

enum class HttpRequestType { POST = 0, GET = 1 };

/// GET for "GET" in any case; POST for any other text.
HttpRequestType RequestTypeFromString(std::string_view text);
/// Empty for a value that is neither.
std::string RequestTypeToString(HttpRequestType type);

inline constexpr int kStatusOk = 200;
inline constexpr int kStatusTimeout = 408;
/// Stands for the status of a transfer that produced none.
inline constexpr int kNoStatus = -1;

/// Where an answer must go. The sender gives the request id; the service fills in the app.
struct NetworkUserData {
    explicit NetworkUserData(int id) : requestId(id) {}
    virtual ~NetworkUserData() = default;

    int appId = 0;
    std::string appName;
    int requestId;
};

struct HttpNetworkRequest : core::IData {
    std::string url;
    std::string body;
    std::shared_ptr<NetworkUserData> userData;
    HttpRequestType method = HttpRequestType::POST;
    /// Whole lines: name, colon and value.
    std::vector<std::string> headers;
    /// A locking request, such as a leave, outlives its app's disconnect.
    bool lock = false;
    /// A synchronous request, such as a join, waits while any app's locking request is in flight.
    bool sync = false;
    /// False when the server cannot tell the request from its repeat. The service's retry rule,
    /// `maySendAgain`, says what becomes of it.
    bool repeatable = true;
    /// Made for the player of this session (`common::PlayerSession`). Once the host has ended that session,
    /// the request goes out no more: a retry that was due fails instead.
    std::optional<unsigned> playerSession;
};

/// Every app hears it; `appId` says whose it is.
struct HttpNetworkResponse : core::IData {
    int requestId = 0;
    /// Empty after a failure.
    std::string data;
    /// The HTTP status, kNoStatus, or kStatusTimeout when the answer never came.
    int responseCode = kNoStatus;
    std::string errorText;
    /// The request went again after a transfer that may have reached the server, whose own answer is lost.
    /// What comes back then tells of the repeat, and not of what the server made of the first.
    bool followsLostAnswer = false;
    int appId = 0;
    std::string appName;
};

/// A failed request has been sent again.
struct NetworkReconnectNotification : core::IData {
    int requestId = 0;
    int appId = 0;
    std::string appName;
};

/// An app that publishes it as not connected gives up its pending requests.
struct NetworkConnectionStatus : core::IData {
    explicit NetworkConnectionStatus(bool isConnected) : connected(isConnected) {}

    bool connected;
};

/// The device has gone on or off line.
struct NetworkConnectionStatusNotification : NetworkConnectionStatus {
    using NetworkConnectionStatus::NetworkConnectionStatus;
};

}  // namespace http_communication
