#include "engine/http/HttpSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kivra {
namespace {

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

}  // namespace

void HttpSockets::keep(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, open);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, this);
}

bool HttpSockets::holdsBytes(int localPort, int remotePort) const {
    const curl_socket_t socket = find(localPort, remotePort);
    if (socket == CURL_SOCKET_BAD) return false;
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, 0) > 0;
}

void HttpSockets::close(int localPort, int remotePort) const {
    if (const curl_socket_t socket = find(localPort, remotePort); socket != CURL_SOCKET_BAD)
        shutdown(socket, SHUT_RDWR);
}

curl_socket_t HttpSockets::open(void* book, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket != CURL_SOCKET_BAD) static_cast<HttpSockets*>(book)->open_.insert(socket);
    return socket;
}

int HttpSockets::closeSocket(void* book, curl_socket_t socket) {
    static_cast<HttpSockets*>(book)->open_.erase(socket);
    return ::close(socket);
}

curl_socket_t HttpSockets::find(int localPort, int remotePort) const {
    for (const curl_socket_t socket : open_) {
        sockaddr_storage local{}, remote{};
        socklen_t localSize = sizeof local, remoteSize = sizeof remote;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0)
            continue;
        if (portOf(local) == localPort && portOf(remote) == remotePort) return socket;
    }
    return CURL_SOCKET_BAD;
}

}  // namespace kivra
