#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/HttpMessage.h"

namespace kivra {

struct HttpOptions {
    /// On the wall clock. It is just above the games' own time-out, so that theirs decides.
    std::chrono::milliseconds timeout = std::chrono::seconds(185);
    std::size_t maxAnswerSize = 16 * 1024 * 1024;
    /// A PEM file of the certificates to trust; empty for the system's.
    std::string trustedCertificates;
};

/// Runs HTTP and HTTPS transfers side by side on a worker thread, and reports on the main thread.
///
/// It verifies TLS, reuses connections and follows a redirect only within the server that was asked, and
/// never for a request sent once.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpOptions options = {});
    /// Abandons the transfers in flight. No completion is called afterwards.
    ~HttpClient();

    /// `completion` is called exactly once, in a later frame. It may destroy the client.
    void send(HttpRequest request, Completion completion);

    /// Whether any client has a request whose completion is still to be called. Any thread may ask.
    static bool isAnyTransferInFlight();
    /// The same without the requests whose completion only waits for a frame.
    static bool isAnyTransferOnTheWire();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace kivra
