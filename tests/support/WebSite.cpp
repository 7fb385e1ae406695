#include "tests/support/WebSite.h"

#include <algorithm>
#include <csignal>

#include "sandbox/server/HttpServer.h"

namespace test {
namespace {

constexpr int kFound = 302;
constexpr char kPageStart[] =
    "<!DOCTYPE html><meta charset=utf-8><script>const say = text => navigator.sendBeacon('/say', "
    "text)</script>"
    "<body style='margin: 0'>";

}  // namespace

WebSite::WebSite() : server_(std::make_unique<table_server::HttpServer>()) {
    std::signal(SIGPIPE, SIG_IGN);
    server_->set_keep_alive_max_count(1);
    server_->set_socket_options([](socket_t) {});
    server_->Get(".*", [this](const auto& request, auto& response) { serve(request, response); });
    server_->Post("/say", [this](const httplib::Request& request, auto&) {
        const std::scoped_lock lock(mutex_);
        record(request);
        said_.insert(request.body);
    });
    origin_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

WebSite::~WebSite() {
    server_->stop();
    {
        const std::scoped_lock lock(mutex_);
        held_.clear();
    }
    released_.notify_all();
    listener_.join();
}

std::string WebSite::put(const std::string& path, const std::string& html, int status) {
    return add(path, {.status = status, .html = kPageStart + html});
}

std::string WebSite::redirect(const std::string& path, const std::string& location) {
    return add(path, {.status = kFound, .location = location});
}

std::string WebSite::add(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
    return url(path);
}

void WebSite::hold(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    held_.insert(path);
}

void WebSite::release(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    held_.erase(path);
    released_.notify_all();
}

std::vector<std::string> WebSite::requests() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> targets;
    for (const Request& request : received_) {
        if (request.method == "GET") targets.push_back(request.target);
    }
    return targets;
}

std::vector<WebSite::Request> WebSite::received() const {
    const std::scoped_lock lock(mutex_);
    return received_;
}

int WebSite::countRequests(const std::string& target) const {
    return static_cast<int>(std::ranges::count(requests(), target));
}

int WebSite::countSaid(const std::string& text) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(said_.count(text));
}

void WebSite::serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    record(request);
    released_.wait(lock, [&] { return !held_.contains(request.path); });
    const Answer& answer = answers_[request.path];
    response.status = answer.status;
    if (!answer.html.empty()) response.set_content(answer.html, "text/html");
    if (!answer.location.empty()) response.set_header("Location", answer.location);
}

void WebSite::record(const httplib::Request& request) {
    Request& copy = received_.emplace_back();
    copy.method = request.method;
    copy.target = request.target;
    copy.body = request.body;
    for (const auto& [name, value] : request.headers) {
        // The server files the socket's addresses among them.
        if (!name.starts_with("LOCAL_") && !name.starts_with("REMOTE_")) copy.headers.emplace(name, value);
    }
}

std::string linkTo(const std::string& url, const std::string& colour) {
    return "<a href=\"" + url + "\" style='position: fixed; inset: 0; background: " + colour + "'></a>";
}

}  // namespace test
