#pragma once

#include <string>
#include <vector>

namespace kivra {

/// A request with an Unknown method fails without being sent.
enum class HttpMethod { Get, Post, Unknown };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole lines, "Name: value", sent as they stand. A line break in one fails the request.
    std::vector<std::string> headers;
    /// Sent with a POST only.
    std::string body;
    /// False for a request that the server cannot tell from its repeat. It goes out on a connection of its
    /// own, since libcurl sends a request again when a kept connection dies before any answer.
    bool repeatable = true;
};

struct HttpResponse {
    /// The status of an answer that arrived whole; 0 when none did, also for one cut off or too large.
    int status = 0;
    std::string body;
    /// Why the request did not succeed; empty when it did. It never quotes a header or a body.
    std::string error;
    /// The request, or part of it, went out before the transfer failed: the server may have acted on it.
    bool mayHaveArrived = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace kivra
