#include "engine/http/HttpClient.h"

#include <atomic>
#include <cstdint>

#include "engine/base/Scheduler.h"
#include "engine/http/HttpWorker.h"

namespace kivra {
namespace {

std::atomic<std::size_t> transfersInFlight = 0;

}  // namespace

/// The completions stay on the main thread; only a request's number and its response cross over.
struct HttpClient::State {
    using RequestNumber = std::uint64_t;

    ~State() { transfersInFlight -= completions.size(); }

    static void deliver(const std::weak_ptr<State>& weak, RequestNumber number,
                        const HttpResponse& response) {
        if (weak.expired()) return;
        // The state is let go before the call, in which the client may be destroyed.
        const auto entry = weak.lock()->completions.extract(number);
        --transfersInFlight;
        if (entry.mapped()) entry.mapped()(response);
    }

    HttpOptions options;
    RequestNumber nextNumber = 0;
    std::map<RequestNumber, Completion> completions;
    HttpWorker worker;
};

HttpClient::HttpClient(HttpOptions options) : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    const auto number = state_->nextNumber++;
    state_->completions.emplace(number, std::move(completion));
    ++transfersInFlight;

    auto report = [weak = std::weak_ptr(state_), number](HttpResponse response) {
        scheduler().runOnMainThread(
            [weak, number, response = std::move(response)] { State::deliver(weak, number, response); });
    };
    state_->worker.submit(
        std::make_unique<HttpTransfer>(std::move(request), state_->options, std::move(report)));
}

bool HttpClient::isAnyTransferInFlight() {
    return transfersInFlight > 0;
}

bool HttpClient::isAnyTransferOnTheWire() {
    return HttpTransfer::isAnyAlive();
}

}  // namespace kivra
