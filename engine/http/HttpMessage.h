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
    /// Keeps libcurl from sending the request a second time by itself: it goes out on a connection of its
    /// own, since libcurl sends a request again when a kept connection dies before any answer, and a
    /// redirect ends the transfer with its status instead of being followed.
    bool sendOnce = false;
};

/// How far a request went.
enum class HttpReach {
    /// Refused before sending, as it would be each time: an unknown method, a line break in the URL or a
    /// header.
    Unsendable,
    /// Not a byte of it went out: the name did not resolve, the connection was refused or its TLS failed.
    Unsent,
    /// Some or all of it went out, and no whole answer came back: the server may have acted on it.
    Unanswered,
    /// A whole answer came back, with its status.
    Answered,
};

struct HttpResponse {
    /// The status of an answer that arrived whole; 0 when none did, also for one cut off or too large.
    int status = 0;
    std::string body;
    /// Why the request did not succeed; empty when it did. It never quotes a header or a body.
    std::string error;
    HttpReach reach = HttpReach::Unsent;

    bool succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace kivra
