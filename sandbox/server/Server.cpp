/*
 * Routes endpoints, pages and sites through serve(), which takes the next fault, produces the
 * answer, records it and has it sent. Controls have a shorter path that is neither recorded nor
 * disturbed. Both paths take the same mutex, which guards the faults and the records as well as
 * whatever the handlers share. The port is bound on construction, so the address is known before
 * run() begins to serve.
 */
#include "sandbox/server/Server.h"

#include <algorithm>
#include <string_view>

#include "sandbox/server/HttpServer.h"

namespace table_server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kJsonType[] = "application/json; charset=utf-8";
constexpr char kHtmlType[] = "text/html; charset=utf-8";
constexpr int kFound = 302;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr std::size_t kRequestsPerConnection = 1'000'000;
// Later requests are still answered but no longer recorded, until a "requests" order with "Forget"
// empties the list.
constexpr std::size_t kRecordedRequests = 10'000;
// An idle connection and an answer that is held back each occupy a thread.
constexpr std::size_t kThreads = 48;

// Gives the name under which faults are queued and requests recorded: "/a/b" becomes "a/b". The
// routes here all start with a slash, so the path is never empty.
std::string endpointOf(const httplib::Request& request) {
    return request.path.substr(1);
}

Json describe(const httplib::Request& request, const Faults::Fault& fault, int status,
              const std::string& answer) {
    // The library keeps a repeated header as separate entries, so its name then occurs more than
    // once in the object.
    Json::Members headers(request.headers.begin(), request.headers.end());
    // The library files the socket's two addresses among the headers.
    std::erase_if(headers, [](const auto& line) {
        return line.first.starts_with("LOCAL_") || line.first.starts_with("REMOTE_");
    });
    return Json::object({{"Endpoint", endpointOf(request)},
                         {"Target", request.target},
                         {"Headers", Json::object(headers)},
                         {"Body", request.body},
                         {"Fault", fault.name},
                         {"Status", status},
                         {"Answer", answer}});
}

}  // namespace

std::string Call::path() const {
    return http.path;
}

// Splits the target as it was sent, and decodes only the value found. A pair ends at '&' and its
// name at the first '=', so for "/p?g=7&u=/q?a=b" the argument "u" is "/q?a=b". Names are compared
// undecoded, and the first match wins.
std::string Call::argument(const std::string& name) const {
    // The library's own parse ends a value at an '=' within it, as a URL nested in the argument has.
    const std::string_view target = http.target;
    const auto query = target.find('?');
    if (query == std::string_view::npos) return {};
    for (std::string_view rest = target.substr(query + 1); !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // Drops the pair and its '&'. The last pair has no '&', so the length is capped at what is
        // left.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const auto equals = pair.find('=');
        if (pair.substr(0, equals) != name) continue;
        return httplib::detail::decode_url(std::string(pair.substr(std::min(pair.size(), equals + 1))), true);
    }
    return {};
}

std::string Call::header(const std::string& name) const {
    return http.get_header_value(name);
}

Server::Server() : http_(std::make_unique<HttpServer>()) {
    // The library takes ownership of the pool and deletes it.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(kRequestsPerConnection);
    // The default options let a second server share the port.
    http_->set_socket_options([](socket_t) {});
    if (const int port = http_->bind_to_any_port(kLoopback); port > 0) {
        baseUrl_ = std::string("http://") + kLoopback + ":" + std::to_string(port);
    }

    addControl("requests", [this](const JsonView& order) {
        // Handing out and emptying happen under one lock, so no request can be recorded in between
        // and lost.
        return Json::array(order["Forget"].isTrue() ? std::exchange(requests_, {}) : requests_);
    });
    addControl("fault", [this](const JsonView& order) {
        return faults_.add(order) ? std::optional(Json()) : std::nullopt;
    });
    addControl("release", [this](const JsonView& order) {
        if (order["Heal"].isTrue()) faults_.clear();
        faults_.releaseLateAnswers();
        return Json();
    });
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the complete
// type to delete it.
Server::~Server() = default;

void Server::addEndpoint(const std::string& name, Handler handler) {
    http_->Post("/" + name, [this, handler = std::move(handler)](const auto& request, auto& response) {
        serve(request, response, kJsonType, [&] {
            // The Call refers to the library's request, so a handler must not keep it. A body that
            // is not JSON still reaches the handler, as a view of nothing.
            return Content{handler({request, JsonView::parse(request.body)}).text()};
        });
    });
}

void Server::addPage(const std::string& name, std::string contentType, std::string content) {
    // Copies the type and the content into the route, which outlives the arguments.
    http_->Get("/" + name, [=, this](const auto& request, auto& response) {
        serve(request, response, contentType, [&] { return Content{content}; });
    });
}

void Server::addSite(const std::string& prefix, Site site) {
    http_->Get("/" + prefix + "/.*", [this, site = std::move(site)](const auto& request, auto& response) {
        serve(request, response, kHtmlType, [&] {
            const std::optional<SitePage> page = site({request, JsonView::parse(request.body)});
            if (!page) return Content{.status = kNotFound};
            if (page->location.empty()) return Content{page->html};
            // Content has no place for headers, so this one goes straight onto the response. A
            // fault that replaces the answer skips this code, and no location is set.
            response.set_header("Location", page->location);
            return Content{.status = kFound};
        });
    });
}

void Server::addControl(const std::string& name, Control control) {
    http_->Post("/control/" + name,
                [this, control = std::move(control)](const auto& request, auto& response) {
                    // The control runs with the lock held, so it may touch the records and faults
                    // directly but must not lock the mutex again.
                    const std::scoped_lock lock(mutex_);
                    if (const auto result = control(JsonView::parse(request.body))) {
                        response.set_content(result->text(), kJsonType);
                    } else {
                        response.status = kBadRequest;
                    }
                });
}

void Server::run() {
    http_->listen_after_bind();
}

void Server::serve(const httplib::Request& request, httplib::Response& response,
                   const std::string& contentType, const std::function<Content()>& produce) {
    // A unique_lock, because send() needs to wait on it for a late answer.
    std::unique_lock lock(mutex_);
    const Faults::Fault fault = faults_.takeNext(endpointOf(request));
    Content answer = fault.letsThrough() ? produce() : Content{fault.body, fault.status};
    answer.body = Faults::alter(fault, answer.body);
    // Recorded before sending, so that a test can already see a request whose answer is held back.
    // With a "fail" of 502 over a handler's 200, the record has status 502 beside the handler's
    // own body.
    if (requests_.size() < kRecordedRequests) {
        // The status that the player's side is given, which a gateway's failure puts in place of the
        // server's.
        const int given = fault.kind == Faults::Kind::Fail ? fault.status : answer.status;
        requests_.push_back(describe(request, fault, given, answer.body));
    }
    // The answer is passed by references into this frame, which stays alive until send() returns.
    faults_.send(fault, {request, response, contentType, answer.body, answer.status}, lock);
}

}  // namespace table_server
