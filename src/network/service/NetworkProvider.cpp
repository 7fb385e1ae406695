/*
 * Takes each request through its transfer, retries and time-out to a response for the client. A
 * request either waits in a queue behind a locking one or gets a ticket and a record in inFlight_.
 * The transfer and timer callbacks carry only the ticket and look the record up again. A transfer
 * that fails goes to onHttpRequestError, where maySendAgain chooses between a delayed repeat and a
 * failure response. At the end the client is notified first and the request finalized second,
 * because finalizing erases the record and may send the held requests.
 */
#include "network/service/NetworkProvider.h"

#include <algorithm>
#include <utility>

#include "common/model/PlayerSession.h"
#include "contract/Assertion.h"

namespace http_communication {
namespace {

constexpr char kResponseTimerKey[] = "ResponseTimeout";
constexpr char kRetryTimerKey[] = "RetryTimeout";
constexpr char kPlayerHasLeft[] = "The player has logged out";

kivra::HttpMethod toEngineMethod(HttpRequestType type) {
    switch (type) {
        case HttpRequestType::POST: return kivra::HttpMethod::Post;
        case HttpRequestType::GET: return kivra::HttpMethod::Get;
    }
    common::assertionFailed();
    return kivra::HttpMethod::Unknown;
}

// Copies the requester's id and app into a new message, so that the receivers on the bus can tell
// whose it is.
template <class Message>
std::shared_ptr<Message> addressedTo(const NetworkUserData& requester) {
    auto message = std::make_shared<Message>();
    message->requestId = requester.requestId;
    message->appId = requester.appId;
    message->appName = requester.appName;
    return message;
}

}  // namespace

NetworkProvider::NetworkProvider() {
    common::NetworkConnectivity::addListener(this);
}

NetworkProvider::~NetworkProvider() {
    common::NetworkConnectivity::removeListener(this);
}

void NetworkProvider::sendRequest(const HttpNetworkRequest& request) {
    // A held request has no ticket and no timer yet, so its wait does not count towards the
    // response time-out.
    if (pushToQueue(request)) return;
    common::verify(request.userData);

    const Ticket ticket = ++lastTicket_;
    RequestData& data = inFlight_[ticket];
    // The sendOnce flag follows the retry rule: with repeatable false, maySendAgain refuses an
    // unanswered transfer and the flag is true; with repeatable true it is false.
    data.transfer = {.method = toEngineMethod(request.method),
                     .url = request.url,
                     .headers = request.headers,
                     .body = request.body,
                     .sendOnce = mustSendOnce(request.repeatable)};
    data.userData = request.userData;
    data.lock = request.lock;
    data.repeatable = request.repeatable;
    data.playerSession = request.playerSession;
    // Checked only once the record is filled, because the failure response is built from it. On
    // true the record has been erased and data must not be touched.
    if (failIfPlayerHasLeft(ticket)) return;
    startTransfer(ticket);
    data.timer.start([this, ticket](float) { responseTimeout(ticket); }, responseTimeout_, false,
                     kResponseTimerKey);
}

void NetworkProvider::onNetworkConnectionStatus(const NetworkConnectionStatus& status) {
    if (status.connected) return;
    clearRequests(status.senderId);
    clearRequestsQueue(status.senderName);
}

void NetworkProvider::disconnect() {
    // The client gets no response for the dropped requests. The next startTransfer creates a new
    // HTTP client.
    inFlight_.clear();
    heldByAppName_.clear();
    http_.reset();
}

void NetworkProvider::onNetworkStatusNotification(
    std::shared_ptr<NetworkConnectionStatusNotification> notification) {
    if (client_) client_->onNetworkStatus(std::move(notification));
}

bool NetworkProvider::pushToQueue(const HttpNetworkRequest& request) {
    const auto isLocking = [](const auto& entry) { return entry.second.lock; };
    // A request that is not synchronous goes out even while a locking one is in flight. Locking
    // requests wait only if they are synchronous too.
    if (!request.sync || std::ranges::none_of(inFlight_, isLocking)) return false;
    heldByAppName_[request.senderName].push_back(request);
    return true;
}

// The queues are taken out before the loop, because sendRequest may fill them again. If the first
// of two held requests is locking and the second synchronous, the first goes out and the second is
// queued behind it.
void NetworkProvider::releaseHeldRequests() {
    // Those that another locking request still holds find their way back into the queues.
    for (const auto& [appName, requests] : std::exchange(heldByAppName_, {})) {
        for (const HttpNetworkRequest& request : requests) sendRequest(request);
    }
}

// The host may end the session on its own thread while the request is on its way here, or waits for a retry.
bool NetworkProvider::failIfPlayerHasLeft(Ticket ticket) {
    const RequestData& data = inFlight_.at(ticket);
    // A request without a session is not tied to a player and passes.
    if (!data.playerSession || *data.playerSession == common::PlayerSession::current()) return false;
    notifyRequestFailed(data, kNoStatus, kPlayerHasLeft);
    finalizeRequest(ticket);
    return true;
}

void NetworkProvider::startTransfer(Ticket ticket) {
    if (!http_) http_ = std::make_unique<kivra::HttpClient>();
    http_->send(inFlight_.at(ticket).transfer, [this, ticket](const kivra::HttpResponse& response) {
        onHttpRequestCompleted(ticket, response);
    });
}

void NetworkProvider::onHttpRequestCompleted(Ticket ticket, const kivra::HttpResponse& response) {
    // A request that timed out or was cleared during its transfer has no record left, and its late
    // answer is dropped here.
    if (!inFlight_.contains(ticket)) return;
    RequestData& data = inFlight_.at(ticket);
    data.timer.stop();
    if (response.succeeded()) {
        notifyRequestSucceeded(data, response.status, response.error, response.body);
        return finalizeRequest(ticket);
    }
    const Setback setback{.repeatable = data.repeatable,
                          .retries = data.retries,
                          .reach = response.reach,
                          .status = response.status};
    // The status 0 stands for no status and is reported as kNoStatus; a 503 is reported as 503.
    onHttpRequestError(ticket, setback, response.status == 0 ? kNoStatus : response.status, response.error);
}

void NetworkProvider::onHttpRequestError(Ticket ticket, const Setback& setback, int code,
                                         const std::string& errorText) {
    RequestData& data = inFlight_.at(ticket);
    // With five attempts, a request that has 0 to 4 retries behind it may go again, which makes
    // six transfers at most.
    if (!maySendAgain(setback, reconnectAttempts_)) {
        notifyRequestFailed(data, code, errorText);
        return finalizeRequest(ticket);
    }
    ++data.retries;
    // Once set, the flag stays set through later repeats. An unanswered first transfer followed by
    // a 200 gives a response with followsLostAnswer true; a first transfer that was unsent leaves
    // it false.
    data.mayHaveReached |= setback.reach != kivra::HttpReach::Unsent;
    // The timer that guarded the first transfer now measures the delay before the repeat.
    data.timer.start([this, ticket](float) { onRetry(ticket); }, reconnectTimeout_, false, kRetryTimerKey);
}

void NetworkProvider::onRetry(Ticket ticket) {
    RequestData& data = inFlight_.at(ticket);
    data.timer.stop();
    if (failIfPlayerHasLeft(ticket)) return;
    startTransfer(ticket);
    if (client_ && data.userData)
        client_->onReconnect(addressedTo<NetworkReconnectNotification>(*data.userData));
}

void NetworkProvider::responseTimeout(Ticket ticket) {
    const RequestData& data = inFlight_.at(ticket);
    const Setback setback{.repeatable = data.repeatable,
                          .retries = data.retries,
                          .reach = kivra::HttpReach::Unanswered,
                          .isOverdue = true};
    // Being overdue rules out a repeat whatever the other fields say, so this call ends the
    // request with a failure.
    onHttpRequestError(ticket, setback, kStatusTimeout, "");
}

void NetworkProvider::notifyRequestSucceeded(const RequestData& data, int code, std::string errorText,
                                             std::string body) {
    notify(data, code, std::move(errorText), std::move(body));
}

void NetworkProvider::notifyRequestFailed(const RequestData& data, int code, std::string errorText) {
    notify(data, code, std::move(errorText), {});
}

void NetworkProvider::notify(const RequestData& data, int code, std::string errorText, std::string body) {
    if (!common::verify(data.userData) || !client_) return;
    auto response = addressedTo<HttpNetworkResponse>(*data.userData);
    response->responseCode = code;
    response->errorText = std::move(errorText);
    response->followsLostAnswer = data.mayHaveReached;
    response->data = std::move(body);
    client_->onResponse(std::move(response));
}

void NetworkProvider::finalizeRequest(Ticket ticket) {
    const auto found = inFlight_.find(ticket);
    // Read before the record is erased. The held requests are sent only after that, or sendRequest
    // would still find the locking one in flight and queue them again.
    const bool wasLocking = found != inFlight_.end() && found->second.lock;
    removeRequest(ticket);
    if (wasLocking) releaseHeldRequests();
}

void NetworkProvider::removeRequest(Ticket ticket) {
    inFlight_.erase(ticket);
}

void NetworkProvider::clearRequests(int appId) {
    // Locking requests are left in place, so no lock ends here and no held request has to be
    // released.
    std::erase_if(inFlight_, [appId](const auto& entry) {
        const RequestData& data = entry.second;
        return !data.lock && data.userData && data.userData->appId == appId;
    });
}

void NetworkProvider::clearRequestsQueue(const std::string& appName) {
    heldByAppName_.erase(appName);
}

}  // namespace http_communication
