#include "sandbox/server/HttpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <string_view>
#include <utility>

namespace table_server {
namespace {

using std::chrono::milliseconds;

constexpr std::size_t kBytesPerRead = 4096;
/// How often a thread that waits on an idle connection looks whether the server has stopped.
constexpr milliseconds kIdleSlice{10};

thread_local bool answerRepeats = false;

milliseconds durationOf(time_t seconds, time_t microseconds) {
    return std::chrono::duration_cast<milliseconds>(std::chrono::seconds(seconds) +
                                                    std::chrono::microseconds(microseconds));
}

bool waitFor(socket_t socket, short events, milliseconds timeout) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    return poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = nullptr;
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        bytes = &ipv4.sin_addr;
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        bytes = &ipv6.sin6_addr;
        port = ntohs(ipv6.sin6_port);
    }
    if (bytes && inet_ntop(address.ss_family, bytes, text.data(), text.size())) ip = text.data();
}

/// Reads the request line of each request so that the library can parse it: every '?' of the query after the
/// first reaches it as "%3F", which its parser decodes to '?' in the argument's value. The target as it came
/// is kept for the handlers.
class RequestLine {
public:
    void restart() {
        part_ = Part::Method;
        target_.clear();
    }

    /// What the library is to read for this byte of the connection.
    std::string_view pass(const char& byte) {
        switch (part_) {
            case Part::Method:
                if (byte == ' ') part_ = Part::Path;
                break;
            case Part::Path:
            case Part::Query:
                if (byte == ' ') {
                    part_ = Part::Rest;
                    break;
                }
                if (byte == '\r' || byte == '\n') break;
                target_ += byte;
                if (byte == '?' && std::exchange(part_, Part::Query) == Part::Query) return "%3F";
                break;
            case Part::Rest: break;
        }
        if (byte == '\n') part_ = Part::Rest;
        return {&byte, 1};
    }

    const std::string& target() const { return target_; }

private:
    enum class Part { Method, Path, Query, Rest };
    Part part_ = Part::Method;
    std::string target_;
};

class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, milliseconds readTimeout, milliseconds writeTimeout)
        : socket_(socket), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    /// Whether a request arrives before the server stops or the connection has idled for so long.
    bool awaitRequest(const std::atomic<socket_t>& server, milliseconds idle) {
        line_.restart();
        written_.clear();
        if (at_ < received_.size() || !spilled_.empty()) return true;
        for (auto waited = milliseconds(0); waited < idle; waited += kIdleSlice) {
            if (server == INVALID_SOCKET) return false;
            if (waitFor(socket_, POLLIN, kIdleSlice)) return true;
        }
        return false;
    }
    const std::string& target() const { return line_.target(); }

    bool is_readable() const override {
        return at_ < received_.size() || !spilled_.empty() || waitFor(socket_, POLLIN, readTimeout_);
    }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, writeTimeout_); }

    ssize_t read(char* out, std::size_t size) override {
        std::size_t given = 0;
        while (given < size) {
            if (spilled_.empty()) {
                if (at_ == received_.size() && (given > 0 || !receive())) break;
                spilled_ = line_.pass(received_[at_++]);
            }
            const std::size_t count = std::min(size - given, spilled_.size());
            spilled_.copy(out + given, count);
            spilled_.erase(0, count);
            given += count;
        }
        return given > 0 ? static_cast<ssize_t>(given) : -1;
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!is_writable()) return -1;
        const ssize_t sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) written_.append(bytes, static_cast<std::size_t>(sent));
        return sent;
    }

    /// Writes again all that the answer to the last request wrote.
    void repeatAnswer() {
        const std::string answer = written_;
        for (std::size_t at = 0; at < answer.size();) {
            const ssize_t sent = write(answer.data() + at, answer.size() - at);
            if (sent <= 0) return;
            at += static_cast<std::size_t>(sent);
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    /// False at the end of the connection, on an error and when nothing comes in time.
    bool receive() {
        if (!waitFor(socket_, POLLIN, readTimeout_)) return false;
        received_.resize(kBytesPerRead);
        const ssize_t count = ::recv(socket_, received_.data(), received_.size(), 0);
        received_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        at_ = 0;
        return count > 0;
    }

    socket_t socket_;
    milliseconds readTimeout_;
    milliseconds writeTimeout_;
    /// Bytes as they came, read by the library up to `at_`.
    std::string received_;
    std::size_t at_ = 0;
    /// What the library is still to read of the last byte passed.
    std::string spilled_;
    RequestLine line_;
    /// What has been written since the last request came.
    std::string written_;
};

}  // namespace

void HttpServer::repeatAnswer() {
    answerRepeats = true;
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    Connection connection(socket, durationOf(read_timeout_sec_, read_timeout_usec_),
                          durationOf(write_timeout_sec_, write_timeout_usec_));
    const auto restoreTarget = [&](httplib::Request& request) { request.target = connection.target(); };
    bool served = false;
    for (std::size_t left = keep_alive_max_count_;
         left > 0 && connection.awaitRequest(svr_sock_, std::chrono::seconds(keep_alive_timeout_sec_));
         --left) {
        bool closed = false;
        served = process_request(connection, /*close_connection=*/left == 1, closed, restoreTarget);
        if (std::exchange(answerRepeats, false)) connection.repeatAnswer();
        if (!served || closed) break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace table_server
