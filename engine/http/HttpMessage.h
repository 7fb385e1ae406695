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
};

struct HttpResponse {
    /// The status of an answer that arrived whole; 0 when none did, also for one cut off or too large.
    int status = 0;
    std::string body;
    /// Why the request did not succeed; empty when it did. It never quotes a header or a body.
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace kivra
