#pragma once

#include <curl/curl.h>

#include <set>

namespace kivra {

/// The sockets that libcurl opens for one worker's transfers, so that a kept connection can be looked at
/// between two requests. It belongs to the worker's thread.
class HttpSockets {
public:
    /// Makes libcurl open and close the handle's sockets through this book.
    void keep(CURL* handle);

    /// Whether the connection between these two ports has bytes waiting, or has ended, before anything was
    /// asked of it. False for a connection that the book does not hold.
    bool holdsBytes(int localPort, int remotePort) const;
    /// Shuts the connection down, so that libcurl never asks anything of it again.
    void close(int localPort, int remotePort) const;

private:
    static curl_socket_t open(void* book, curlsocktype purpose, curl_sockaddr* address);
    static int closeSocket(void* book, curl_socket_t socket);
    curl_socket_t find(int localPort, int remotePort) const;

    std::set<curl_socket_t> open_;
};

}  // namespace kivra
