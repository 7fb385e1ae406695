/*
 * Carries a game's requests to the network app over the core's bus and brings each answer back to
 * the handler that waits for it. A send takes URL and method from a binding, adds body and
 * headers, and publishes the request with its id in the user data. The answer comes in through
 * onBusResponse, is checked by errorOf, and goes first to the registered clients and then to the
 * handler. The request map links the two directions: addHandler makes a record, bindRequest stores
 * the request in it, releaseRequest drops it. init must come first, since publishing needs the
 * core.
 */
#include "network/NetworkLayer.h"

#include <limits>

#include "common/json/Json.h"
#include "common/model/BindingsInfo.h"
#include "common/model/CommonModel.h"
#include "contract/Assertion.h"
#include "contract/ICore.h"
#include "engine/files/Json.h"

namespace common {
namespace {

using http_communication::HttpNetworkResponse;
using http_communication::kNoStatus;
using http_communication::kStatusOk;

// Parsing alone is not enough: a body that holds a bare value, such as 12, is turned down as well,
// because only an object or an array passes.
bool isJsonAnswer(const std::string& body) {
    json::Document document;
    return kivra::parseJson(body, document) && (document.IsObject() || document.IsArray());
}

/// No error when the body is fit for a handler.
ErrorState errorOf(const HttpNetworkResponse& response, bool mayBeEmpty) {
    if (response.responseCode != kStatusOk)
        return {ErrorType::Network, response.responseCode, response.errorText};
    // Read as an answer, a proxy's own page would say that the balance is 0.
    if (response.data.empty() ? mayBeEmpty : isJsonAnswer(response.data)) return {};
    return {ErrorType::Network, kNoStatus, "The answer is not JSON"};
}

}  // namespace

NetworkLayer::~NetworkLayer() {
    NetworkLayer::disconnect();
}

bool NetworkLayer::init(core::ICore* core) {
    if (!core) return false;
    // Held weakly, so the layer does not keep the core alive. Once the core is gone, publish
    // returns false and disconnect skips its message.
    core_ = core->weak();
    responses_ = core->subscribe(this, &NetworkLayer::onBusResponse);
    return true;
}

void NetworkLayer::disconnect() {
    active_ = false;
    // Locking requests keep their records, as the provider does not drop them on the message below
    // either. Their answer runs the handler only if a later send has made the layer active again;
    // otherwise onBusResponse just removes the record.
    std::erase_if(requests_, [](const auto& entry) { return !entry.second.isLocking(); });
    if (const auto core = core_.lock()) core->publish<http_communication::NetworkConnectionStatus>(false);
}

const Binding* NetworkLayer::getBinding(const std::string& name) const {
    // The layer's own binding hides a shared one of the same name. The result is null when neither
    // set has it.
    const Binding* own = bindings_.find(name);
    return own ? own : CommonModel::read<BindingsInfo>().bindings.find(name);
}

int NetworkLayer::send(const std::string& bindingName, const JsonRequest& request) {
    // This id is new and has no record. For a handler to get the answer, the id must come from
    // addHandler and be passed to internalSend.
    const int id = getNextRequestId();
    return internalSend(id, bindingName, request) ? id : kNoRequest;
}

int NetworkLayer::send(const std::string& bindingName, std::string body, JsonRequest::Headers headers) {
    active_ = true;
    HttpRequest http;
    http.body = std::move(body);
    http.headers = std::move(headers);
    const int id = getNextRequestId();
    return fillNetworkRequest(bindingName, http) && publish(id, std::move(http)) ? id : kNoRequest;
}

int NetworkLayer::send(int requestId) {
    active_ = true;
    RequestData* record = findRequest(requestId);
    if (!record || !record->sent || !publish(requestId, *record->sent)) return kNoRequest;
    // The answer to each transfer releases one reference, so a repeat has to add one. A request
    // retained in its handler goes from 1 to 2 and back to 1 after the answer; a repeat makes it 2
    // and its answer 1 again, so it can be sent once more.
    ++record->references;
    return requestId;
}

int NetworkLayer::retainRequest(int requestId) {
    RequestData* record = findRequest(requestId);
    return record ? ++record->references : 0;
}

int NetworkLayer::releaseRequest(int requestId) {
    RequestData* record = findRequest(requestId);
    // Only the last reference removes the record. An unknown id also ends in 0.
    if (record && record->references > 1) return --record->references;
    removeHandler(requestId);
    return 0;
}

bool NetworkLayer::internalSend(int requestId, const std::string& bindingName, const JsonRequest& request) {
    active_ = true;
    HttpRequest http;
    // On failure nothing is published, and a record that addHandler made under this id stays in
    // the map.
    if (!fillNetworkRequest(bindingName, http) || !request.serialize(http.body)) return false;
    if (std::string filled; request.hasUrlParameters() && request.fillUrl(http.url, filled))
        http.url = filled;
    http.headers = request.getHeaders();
    http.lock = request.isLock();
    http.sync = request.isSync();
    http.repeatable = request.isRepeatable();
    http.playerSession = request.getPlayerSession();

    // Stored before publishing, because the record must already know whether the request is
    // locking, and because the request is moved away on the next line.
    bindRequest(requestId, http);
    return publish(requestId, std::move(http));
}

void NetworkLayer::bindRequest(int requestId, const HttpRequest& request) {
    if (RequestData* record = findRequest(requestId)) record->sent = request;
}

int NetworkLayer::addHandler(std::unique_ptr<IResponseHandler> handler) {
    const int id = getNextRequestId();
    requests_[id] = {.handler = std::move(handler)};
    return id;
}

int NetworkLayer::getNextRequestId() {
    // Starts over before the increment would overflow. Ids run from kNoRequest + 1 upwards, so
    // kNoRequest itself is not handed out.
    if (lastRequestId_ == std::numeric_limits<int>::max()) lastRequestId_ = kNoRequest;
    return ++lastRequestId_;
}

NetworkLayer::RequestData* NetworkLayer::findRequest(int requestId) {
    const auto found = requests_.find(requestId);
    return found == requests_.end() ? nullptr : &found->second;
}

bool NetworkLayer::fillNetworkRequest(const std::string& bindingName, HttpRequest& request) const {
    const Binding* binding = getBinding(bindingName);
    if (!binding) return false;
    request.url = binding->url;
    request.method = binding->method;
    return true;
}

bool NetworkLayer::publish(int requestId, HttpRequest request) {
    const auto core = core_.lock();
    if (!verify(core)) return false;
    // Made anew for each transfer, so a repeat does not share user data with the one before. The
    // network app adds the sender to it.
    request.userData = std::make_shared<http_communication::NetworkUserData>(requestId);
    core->publish(std::move(request));
    return true;
}

// Answers for other apps arrive here too. Each layer counts its own ids, so without the app check
// a foreign answer with the same number would end one of this layer's requests.
void NetworkLayer::onBusResponse(const HttpResponse& response) {
    if (response.appId != core_.lock()->getDescriptor().id) return;
    if (active_) {
        responseHandler(response);
    } else {
        removeHandler(response.requestId);
    }
}

void NetworkLayer::responseHandler(const HttpResponse& response) {
    const int id = response.requestId;
    const RequestData* record = findRequest(id);
    if (!verify(record)) return;

    // The handler may disconnect, which frees its record.
    const std::shared_ptr<IResponseHandler> handler = record->handler;
    answeredRequestId_ = id;
    isAnswerAfterLoss_ = response.followsLostAnswer;
    // The record is read here for the last time, before clients and handler run and may erase it.
    if (const ErrorState error = errorOf(response, record->isLocking()); error.isError()) {
        internalOnNetworkError(id, error);
        handler->handleError(error);
    } else {
        internalOnResponse(id, response.data);
        handler->handleData(response.data);
    }
    answeredRequestId_ = kNoRequest;
    isAnswerAfterLoss_ = false;
    // Goes by id, not through the record: if the handler has disconnected there may be nothing
    // left to release, and if it has retained the request the record stays.
    releaseRequest(id);
}

void NetworkLayer::internalOnResponse(int requestId, const std::string& body) {
    // Walks a copy, because a client that registers or unregisters during the call changes the
    // list.
    for (INetworkClient* client : std::vector(clients_)) client->onResponse(requestId, body);
}

void NetworkLayer::internalOnNetworkError(int requestId, const ErrorState& error) {
    for (INetworkClient* client : std::vector(clients_)) {
        client->onNetworkError(requestId, error.getErrorId(), error.getErrorDesc());
    }
}

}  // namespace common
