/*
 * Serves an in-memory set of files over HTTP on a local port, with manifests that describe them,
 * and can misbehave for chosen names. Each request passes through `answer`, which records it and
 * picks status and range, then `send`, which picks the way of delivery, and for the troubled
 * manners `sendPiece`, which is called repeatedly while the body goes out. The test's thread and
 * the server's threads share files, manners and records under one mutex; a condition variable
 * wakes transfers that wait when a manner changes or the server closes.
 */
#include "tests/support/UpdateServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <array>
#include <utility>

namespace test {
namespace {

// A connection keeps a pool thread for as long as it lives, also while it is stalled, so this
// bounds how many are served at once.
constexpr int kMostClients = 48;
constexpr char kContentType[] = "application/octet-stream";

}  // namespace

std::string md5Of(const std::string& content) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(content.data(), content.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // Two digits a byte keep leading zeros: 10 is written "0a", and the 16 bytes always give 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

UpdateServer::UpdateServer() : server_(std::make_unique<httplib::Server>()) {
    int listening = -1;
    server_->new_task_queue = [] { return new httplib::ThreadPool(kMostClients); };
    server_->set_tcp_nodelay(true).set_keep_alive_max_count(1'000'000).set_keep_alive_timeout(60);
    // Called while the port is bound below, which is how the listening socket becomes known for
    // the second `listen`.
    server_->set_socket_options([&](int socket) { listening = socket; });
    server_->set_pre_routing_handler([this](const auto& request, auto& response) {
        answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    baseUrl_ = fmt::format("http://127.0.0.1:{}/", server_->bind_to_any_port("127.0.0.1"));
    // The library's own backlog of five would turn away most of a group's connections.
    ::listen(listening, SOMAXCONN);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Returns once the server has answered, so the listener thread is serving by the time the
    // constructor ends. The client wants the address without its final slash. `takeRequests` then
    // drops this request from the record.
    httplib::Client(baseUrl_.substr(0, baseUrl_.size() - 1)).Get("/");
    takeRequests();
}

UpdateServer::~UpdateServer() {
    {
        const std::scoped_lock lock(mutex_);
        // Must come before the stop: a stalled transfer waits on `changed_`, and its pool thread
        // would otherwise never finish, which would keep the join waiting too.
        closing_ = true;
    }
    changed_.notify_all();
    server_->stop();
    listener_.join();
}

std::string UpdateServer::manifestOf(const std::string& version, const Files& files,
                                     const std::string& members) const {
    std::vector<std::string> assets;
    for (const auto& [name, content] : files) {
        assets.push_back(fmt::format(R"("{}": {{"md5": "{}", "compressed": {}}})", name, md5Of(content),
                                     name.ends_with(".zip")));
    }
    // `members` lands right after the opening brace, ahead of "version", so it must be empty or
    // end with a comma, such as "\"a\": 1,". Doubled braces stand for single ones in the result.
    return fmt::format(
        R"({{{0} "version": "{1}", "packageUrl": "{2}", "remoteVersionUrl": "{2}version.manifest",
        "remoteManifestUrl": "{2}project.manifest", "assets": {{{3}}}}})",
        members, version, baseUrl_, fmt::join(assets, ","));
}

void UpdateServer::offer(const std::string& version, const Files& files, const std::string& members) {
    const std::scoped_lock lock(mutex_);
    // Replaces the whole set, so files of an earlier offer are gone, while manners stay. The
    // manifests are written last and win over files of the same names; the version manifest lists
    // no assets.
    files_ = files;
    files_["version.manifest"] = manifestOf(version, {});
    files_["project.manifest"] = manifestOf(version, files, members);
}

void UpdateServer::put(const std::string& name, const std::string& content) {
    const std::scoped_lock lock(mutex_);
    files_[name] = content;
}

void UpdateServer::remove(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    files_.erase(name);
}

void UpdateServer::setManner(const std::string& name, Manner manner) {
    const std::scoped_lock lock(mutex_);
    manners_[name] = manner;
    // Wakes transfers already under way, which compare the manner they began waiting with against
    // the new one.
    changed_.notify_all();
}

void UpdateServer::setRangesSupported(bool supported) {
    const std::scoped_lock lock(mutex_);
    rangesSupported_ = supported;
}

std::vector<UpdateServer::Request> UpdateServer::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

void UpdateServer::answer(const httplib::Request& request, httplib::Response& response) {
    // Left in the request, they would be applied once more to the answer.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    const std::string name = request.path.substr(1);
    const std::scoped_lock lock(mutex_);
    // Recorded before the lookup, so requests for files that do not exist are seen as well.
    requests_.push_back({request.method, name, request.get_header_value("Range"), request.remote_port});

    response.status = 404;
    if (!files_.contains(name)) return;
    const std::string& content = files_[name];
    response.status = 200;
    if (ranges.empty() || !rangesSupported_) return send(name, content, response);

    const auto size = std::ssize(content);
    const auto first = ranges[0].first;
    // A negative end means an open range. For 250 bytes, "bytes=100-" gives first 100 and last
    // 249, hence "bytes 100-249/250" and 150 bytes. Only the first range is served.
    const auto last = ranges[0].second < 0 ? size - 1 : ranges[0].second;
    response.status = first < size ? 206 : 416;
    if (first >= size) return;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
    send(name, content.substr(first, last - first + 1), response);
}

// Runs with `mutex_` held by `answer` and must not lock it again. The providers set here run after
// `answer` has returned, so they capture their own copy of the body.
void UpdateServer::send(const std::string& name, std::string body, httplib::Response& response) {
    const Manner manner = manners_.contains(name) ? manners_[name] : Manner::Normal;
    if (manner == Manner::Normal) return response.set_content(body, kContentType);
    // For a redirect the file's content is the address to go to.
    if (manner == Manner::Redirect) return response.set_redirect(body);
    if (manner == Manner::NoLength) {
        return response.set_chunked_content_provider(kContentType, [body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    }
    // Announces the full length even if less will be sent, so the client can notice that an answer
    // broke off.
    response.set_content_provider(body.size(), kContentType, [=, this](size_t offset, size_t, auto& sink) {
        return sendPiece(name, body, offset, sink);
    });
}

bool UpdateServer::sendPiece(const std::string& name, std::string_view body, std::size_t offset,
                             httplib::DataSink& sink) {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex_);
    // Read anew for each piece, so a change of manner takes effect in the middle of a transfer.
    const Manner manner = manners_[name];
    const auto released = [&] { return closing_ || manners_[name] != manner; };
    std::size_t count = body.size() - offset;
    if (manner == Manner::Slow) {
        changed_.wait_for(lock, 100ms, released);
        // One byte for each wait of up to 100 ms: 20 bytes take about two seconds.
        count = 1;
    } else if (manner != Manner::Normal && offset == 0) {
        // Sends the first half at once: of 9 bytes 4 go out, and the next call comes with offset
        // 4. There a stalled transfer waits until it is released and then sends the remaining 5,
        // while a cut-off one hangs up.
        count /= 2;
    } else if (manner == Manner::Stalled) {
        changed_.wait(lock, released);
    }
    const bool hangsUp = closing_ || (manner == Manner::CutOff && offset > 0);
    // Writing can block on a client that reads slowly, and holding the mutex meanwhile would stop
    // all other answers and the test's own calls.
    lock.unlock();
    return !hangsUp && sink.write(body.data() + offset, count);
}

}  // namespace test
