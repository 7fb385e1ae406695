#include "sandbox/server/Faults.h"

#include <httplib.h>

namespace table_server {
namespace {

constexpr int kOk = 200;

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
    static const std::map<std::string, Kind> kinds = {{"replace", Kind::Replace},
                                                      {"late", Kind::Late},
                                                      {"cutOff", Kind::CutOff},
                                                      {"endless", Kind::Endless}};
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
