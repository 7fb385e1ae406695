/*
 * Spoils answers on request, to show how a client copes. `add` turns an order into faults queued
 * by endpoint, and `takeNext` hands them out one at a time, oldest first. `alter` rewrites a JSON
 * body, and `send` puts the answer into the response or breaks its delivery. Late answers block in
 * `send` until `releaseLateAnswers` is called.
 */
#include "sandbox/server/Faults.h"

#include <httplib.h>
#include <netinet/in.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include "sandbox/server/HttpServer.h"

namespace table_server {
namespace {

constexpr int kOk = 200;
// The .invalid domain is reserved and never resolves, so a client that follows the redirect
// arrives nowhere.
constexpr char kElsewhere[] = "http://elsewhere.invalid/";

int portOf(const sockaddr_storage& address) {
    // Sockets that are not IPv4 give -1, which is no port.
    return address.ss_family == AF_INET ? ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port) : -1;
}

/// The socket of the request's connection: the one whose two ports are the request's.
int socketOf(const httplib::Request& request) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename());
        sockaddr_storage local{}, remote{};
        socklen_t localSize = sizeof local, remoteSize = sizeof remote;
        // Plain files fail the first call and listening sockets the second, so only connected
        // sockets get past here.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0)
            continue;
        // Both ports are compared in their roles. If the client runs in this process too, its end
        // of the connection has the same two ports the other way round and does not match.
        if (portOf(local) == request.local_port && portOf(remote) == request.remote_port) return fd;
    }
    return -1;
}

/// Hangs up before a byte of the answer is written; the library then gives up on the connection.
void hangUp(const Faults::Answer& answer) {
    // Shut down but not closed: the descriptor still belongs to the library, and closing it here
    // would free its number for another connection while the library goes on using it.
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
    // The provider runs after this function has returned, hence its own copy of the body. For 101
    // bytes it announces 101, writes 50 and then returns false, which makes the library give up
    // the connection.
    answer.response.set_content_provider(body.size(), answer.contentType,
                                         [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             sink.write(body.data(), body.size() / 2);
                                             return false;
                                         });
}

void sendEndlessly(const Faults::Answer& answer) {
    // The library asks for more until the provider returns false, and here that happens only when
    // a write fails, as when the client has gone. Blanks are legal before a JSON value, so a
    // parser finds no error to stop at.
    answer.response.set_chunked_content_provider(answer.contentType,
                                                 [](std::size_t, httplib::DataSink& sink) {
                                                     static const std::string blanks(64 * 1024, ' ');
                                                     return sink.write(blanks.data(), blanks.size());
                                                 });
}

using Allocator = rapidjson::Document::AllocatorType;

std::string write(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    // Runs once more when `start` equals the size, so the result has at least one part, which
    // `alterWithin` needs for `path.front()`. "a/b" gives "a" and "b", "a/" gives "a" and an empty
    // part.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Changes a value in place. "remove" is missing here because only the parent can take a value out,
// which `alterWithin` does.
void change(rapidjson::Value& value, const Faults::Fault& fault, Allocator& allocator) {
    if (fault.change == "null") {
        value.SetNull();
    } else if (fault.change == "string") {
        // 99500 becomes "99500"; a string stays as it is.
        if (value.IsString()) return;
        const std::string text = write(value);
        value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    } else if (fault.change == "float") {
        // 99500 becomes 99500.0.
        value.SetDouble(value.IsNumber() ? value.GetDouble() : 0.5);
    } else if (fault.change == "object") {
        value.SetObject();
    } else if (fault.change == "array") {
        value.SetArray();
    } else if (fault.change == "value") {
        rapidjson::Document given;
        given.Parse(fault.value.data(), fault.value.size());
        // A deep copy into the answer's allocator, since `given` and its memory are gone at the
        // end of this block.
        if (!given.HasParseError()) value.CopyFrom(given, allocator);
    }
}

/// Changes what `path` names within `parent`.
void alterWithin(rapidjson::Value& parent, std::span<const std::string> path, const Faults::Fault& fault,
                 Allocator& allocator) {
    // A string may hold a JSON document of its own, and the path runs on into it: "Data/Balance"
    // reaches the 5 in {"Data": "{\"Balance\": 5}"}. The inner document is changed with its own
    // allocator, and its text then replaces the string. Strings that hold no object or array are
    // left as they are.
    if (parent.IsString()) {
        rapidjson::Document inner;
        inner.Parse(parent.GetString(), parent.GetStringLength());
        if (inner.HasParseError() || !(inner.IsObject() || inner.IsArray())) return;
        alterWithin(inner, path, fault, inner.GetAllocator());
        const std::string text = write(inner);
        parent.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
        return;
    }
    const std::string& name = path.front();
    const bool isLast = path.size() == 1;
    const bool removes = isLast && fault.change == "remove";
    const auto visit = [&](rapidjson::Value& child) {
        if (isLast) return change(child, fault, allocator);
        alterWithin(child, path.subspan(1), fault, allocator);
    };
    if (parent.IsObject()) {
        if (name == "*") {
            // Emptied in one go, since erasing members one by one would upset the loop below.
            if (removes) return parent.RemoveAllMembers();
            for (auto& member : parent.GetObject()) visit(member.value);
            return;
        }
        const rapidjson::Value key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        const auto found = parent.FindMember(key);
        if (found != parent.MemberEnd()) {
            // `EraseMember` keeps the other members in order, so the answer differs only by what
            // was removed.
            if (removes) return static_cast<void>(parent.EraseMember(found));
            return visit(found->value);
        }
        // A given value is also given where the member was missing.
        if (isLast && fault.change == "value") {
            rapidjson::Value member;
            change(member, fault, allocator);
            parent.AddMember(rapidjson::Value(name.data(), allocator), member, allocator);
        }
    } else if (parent.IsArray()) {
        if (name == "*") {
            if (removes) return parent.Clear();
            for (auto& element : parent.GetArray()) visit(element);
            return;
        }
        rapidjson::SizeType index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole part must be a number within the array. With three elements "2" names the
        // last, while "3", "-1" and "2x" change nothing.
        if (error != std::errc() || end != name.data() + name.size() || index >= parent.Size()) return;
        if (removes) return static_cast<void>(parent.Erase(parent.Begin() + index));
        visit(parent[index]);
    }
}

}  // namespace

bool Faults::add(const JsonView& order) {
    static const std::map<std::string, Kind> kinds = {{"replace", Kind::Replace}, {"late", Kind::Late},
                                                      {"cutOff", Kind::CutOff},   {"endless", Kind::Endless},
                                                      {"fail", Kind::Fail},       {"drop", Kind::Drop},
                                                      {"alter", Kind::Alter},     {"twice", Kind::Twice}};
    static const std::set<std::string> changes = {"remove", "null",  "string", "float",
                                                  "object", "array", "value"};
    const auto kind = kinds.find(order["Kind"].string().value_or(""));
    const auto endpoint = order["Endpoint"].string();
    if (kind == kinds.end() || !endpoint) return false;

    const Fault fault{.kind = kind->second,
                      .name = kind->first,
                      .status = static_cast<int>(order["Status"].integer().value_or(kOk)),
                      .body = order["Body"].string().value_or(""),
                      .path = order["Path"].string().value_or(""),
                      .change = order["Change"].string().value_or(""),
                      .value = order["Value"].toJson().text()};
    // Only an alteration needs a path and a known change, so only there are they checked, before
    // anything is queued.
    if (fault.kind == Kind::Alter && (fault.path.empty() || !changes.contains(fault.change))) return false;
    // A count of 3 queues three copies, which spoil three calls in a row. Without a count there is
    // one; with 0 or less the order is accepted but queues nothing.
    for (auto count = order["Count"].integer().value_or(1); count > 0; --count) {
        queued_[*endpoint].push_back(fault);
    }
    return true;
}

std::string Faults::alter(const Fault& fault, const std::string& body) {
    if (fault.kind != Kind::Alter) return body;
    rapidjson::Document answer;
    answer.Parse(body.data(), body.size());
    // A body that is not JSON has nothing a path could name, so it goes out unaltered.
    if (answer.HasParseError()) return body;
    alterWithin(answer, partsOf(fault.path), fault, answer.GetAllocator());
    return write(answer);
}

void Faults::send(const Fault& fault, const Answer& answer, std::unique_lock<std::mutex>& lock) {
    // These four settle the response by themselves. The kinds that remain send the body in
    // `answer`, and only Replace takes its status from the fault.
    if (fault.kind == Kind::CutOff) return sendHalf(answer);
    if (fault.kind == Kind::Endless) return sendEndlessly(answer);
    if (fault.kind == Kind::Fail) return failAnswer(fault, answer);
    if (fault.kind == Kind::Drop) return hangUp(answer);
    answer.response.status = fault.kind == Kind::Replace ? fault.status : answer.status;
    answer.response.set_content(answer.body, answer.contentType);
    if (fault.kind == Kind::Twice) HttpServer::repeatAnswer();
    // Comes last, when the response is complete. The wait lets go of the lock, so other calls can
    // be served and one of them can bring the release.
    if (fault.kind == Kind::Late) waitForRelease(lock);
}

void Faults::releaseLateAnswers() {
    // The caller has to hold the mutex that the late answers wait with; otherwise the change can
    // fall between a waiter's check and its sleep, and the wake-up is lost.
    ++releases_;
    released_.notify_all();
}

Faults::Fault Faults::takeNext(const std::string& endpoint) {
    auto& queue = queued_[endpoint];
    // With nothing queued the caller gets a default Fault, so it need not ask beforehand.
    if (queue.empty()) return {};
    Fault next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void Faults::waitForRelease(std::unique_lock<std::mutex>& lock) {
    // Waits for the count to move on from where it stood at the start. An answer that begins to
    // wait at 4 leaves at 5, while one that comes after that release waits for 6. A wake-up
    // without a release changes nothing.
    released_.wait(lock, [this, seen = releases_] { return releases_ != seen; });
}

}  // namespace table_server
