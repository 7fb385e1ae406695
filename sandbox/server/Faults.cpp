#include "sandbox/server/Faults.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>

namespace table_server {
namespace {

constexpr int kOk = 200;
constexpr char kElsewhere[] = "http://elsewhere.invalid/";

int portOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET ? ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port) : -1;
}

/// The socket of the request's connection: the one whose two ports are the request's.
int socketOf(const httplib::Request& request) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename());
        sockaddr_storage local{}, remote{};
        socklen_t localSize = sizeof local, remoteSize = sizeof remote;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0)
            continue;
        if (portOf(local) == request.local_port && portOf(remote) == request.remote_port) return fd;
    }
    return -1;
}

/// Hangs up before a byte of the answer is written; the library then gives up on the connection.
void hangUp(const Faults::Answer& answer) {
    if (const int fd = socketOf(answer.request); fd >= 0) shutdown(fd, SHUT_RDWR);
}

void failAnswer(const Faults::Fault& fault, const Faults::Answer& answer) {
    answer.response.status = fault.status;
    if (fault.status >= 300 && fault.status < 400) answer.response.set_header("Location", kElsewhere);
    answer.response.set_content(fault.body, "text/html");
}

/// Announces the whole body, sends half of it and hangs up.
void sendHalf(const Faults::Answer& answer) {
    const std::string& body = answer.body;
    answer.response.set_content_provider(body.size(), answer.contentType,
                                         [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             sink.write(body.data(), body.size() / 2);
                                             return false;
                                         });
}

void sendEndlessly(const Faults::Answer& answer) {
    answer.response.set_chunked_content_provider(answer.contentType,
                                                 [](std::size_t, httplib::DataSink& sink) {
                                                     static const std::string blanks(64 * 1024, ' ');
                                                     return sink.write(blanks.data(), blanks.size());
                                                 });
}

}  // namespace

bool Faults::add(const JsonView& order) {
    static const std::map<std::string, Kind> kinds = {{"replace", Kind::Replace}, {"late", Kind::Late},
                                                      {"cutOff", Kind::CutOff},   {"endless", Kind::Endless},
                                                      {"fail", Kind::Fail},       {"drop", Kind::Drop}};
    const auto kind = kinds.find(order["Kind"].string().value_or(""));
    const auto endpoint = order["Endpoint"].string();
    if (kind == kinds.end() || !endpoint) return false;

    const Fault fault{.kind = kind->second,
                      .name = kind->first,
                      .status = static_cast<int>(order["Status"].integer().value_or(kOk)),
                      .body = order["Body"].string().value_or("")};
    for (auto count = order["Count"].integer().value_or(1); count > 0; --count) {
        queued_[*endpoint].push_back(fault);
    }
    return true;
}

void Faults::send(const Fault& fault, const Answer& answer, std::unique_lock<std::mutex>& lock) {
    if (fault.kind == Kind::CutOff) return sendHalf(answer);
    if (fault.kind == Kind::Endless) return sendEndlessly(answer);
    if (fault.kind == Kind::Fail) return failAnswer(fault, answer);
    if (fault.kind == Kind::Drop) return hangUp(answer);
    answer.response.status = fault.kind == Kind::Replace ? fault.status : answer.status;
    answer.response.set_content(answer.body, answer.contentType);
    if (fault.kind == Kind::Late) waitForRelease(lock);
}

void Faults::releaseLateAnswers() {
    ++releases_;
    released_.notify_all();
}

Faults::Fault Faults::takeNext(const std::string& endpoint) {
    auto& queue = queued_[endpoint];
    if (queue.empty()) return {};
    Fault next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void Faults::waitForRelease(std::unique_lock<std::mutex>& lock) {
    released_.wait(lock, [this, seen = releases_] { return releases_ != seen; });
}

}  // namespace table_server
