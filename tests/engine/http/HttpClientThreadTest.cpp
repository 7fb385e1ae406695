#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/base/Scheduler.h"
#include "engine/http/HttpClient.h"
#include "tests/support/TempFolder.h"

namespace kivra {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// Serves on a free port for as long as it lives. "/echo" answers with the method, the token and the body.
class Site {
public:
    explicit Site(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        std::signal(SIGPIPE, SIG_IGN);
        server_->set_keep_alive_timeout(60);
        addRoutes();
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~Site() { server_->stop(); }

    std::string url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port_) + path;
    }

    std::atomic<int> echoes = 0;

private:
    void addRoutes() {
        route("/echo", [this](const Request& request, Response& response) {
            ++echoes;
            response.body = request.method + "|" + request.get_header_value("X-Token") + "|" + request.body;
        });
        route("/port", [](const Request& request, Response& response) {
            response.body = std::to_string(request.remote_port);
        });
        route("/status/(\\d+)", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            if (request.has_param("to")) response.set_header("Location", request.get_param_value("to"));
        });
        route("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        route("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t offset, size_t, DataSink& sink) {
                return offset == 0 && sink.write("{}", 2);
            });
        });
        stream("/flood", std::string(64 * 1024, 'x'), 0ms);
        stream("/trickle", "x", 5ms);
    }

    void route(const std::string& path, const httplib::Server::Handler& handler) {
        server_->Get(path, handler).Post(path, handler);
    }

    void stream(const std::string& path, const std::string& chunk, std::chrono::milliseconds pause) {
        route(path, [=](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [=](size_t, DataSink& sink) {
                std::this_thread::sleep_for(pause);
                return sink.write(chunk.data(), chunk.size());
            });
        });
    }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

/// Answers the first request it gets and hangs up on every later one without a word, as a server that goes
/// down after reading a request does.
class ForgetfulSite {
public:
    ForgetfulSite() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this] { serve(); });
    }
    ~ForgetfulSite() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    std::atomic<int> arrivals = 0;

private:
    void serve() {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            connections_.emplace_back([this, connection] {
                while (readHeaders(connection) && ++arrivals == 1) {
                    static constexpr std::string_view answer =
                        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
                }
                close(connection);
            });
        }
    }

    static bool readHeaders(int connection) {
        std::string received;
        char bytes[512];
        while (!received.ends_with("\r\n\r\n")) {
            const auto count = recv(connection, bytes, sizeof bytes, 0);
            if (count <= 0) return false;
            received.append(bytes, static_cast<std::size_t>(count));
        }
        return true;
    }

    int listener_;
    int port_ = 0;
    /// Each ends when the client closes its connection.
    std::vector<std::jthread> connections_;
    std::jthread thread_;
};

void runUntilIdle() {
    while (HttpClient::isAnyTransferInFlight()) {
        std::this_thread::sleep_for(1ms);
        scheduler().update(0);
    }
}

HttpResponse fetch(HttpClient& client, HttpRequest request) {
    std::vector<HttpResponse> responses;
    client.send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        responses.push_back(response);
    });
    EXPECT_TRUE(responses.empty());
    runUntilIdle();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

struct HttpClientThreadTest : testing::Test {
    HttpResponse get(const std::string& url) { return fetch(client, {.url = url}); }
    HttpResponse post(const std::string& url, const std::string& header = "X-Token:secret") {
        return fetch(client, {HttpMethod::Post, url, {header}, "stake"});
    }

    Site site;
    HttpClient client;
};

TEST_F(HttpClientThreadTest, SendsMethodHeadersAndBodyOverOneConnection) {
    const auto firstPort = get(site.url("/port")).body;
    EXPECT_EQ(post(site.url("/echo")).body, "POST|secret|stake");
    EXPECT_EQ(get(site.url("/echo")).body, "GET||");
    EXPECT_EQ(get(site.url("/port")).body, firstPort);
}

TEST_F(HttpClientThreadTest, OnlyA2xxIsASuccess) {
    for (const int status : {200, 204, 304, 404, 503}) {
        const auto response = get(site.url("/status/" + std::to_string(status)));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.succeeded(), status < 300);
        EXPECT_EQ(response.error.empty(), status < 300);
    }
}

TEST_F(HttpClientThreadTest, FollowsARedirectOnlyWithinTheServer) {
    EXPECT_EQ(post(site.url("/status/307?to=/echo")).body, "POST|secret|stake");
    EXPECT_EQ(post(site.url("/status/303?to=/echo")).body, "GET|secret|");
    EXPECT_EQ(get(site.url("/loop")).status, 302);

    // Following it would send the request once more.
    const HttpRequest once{HttpMethod::Post, site.url("/status/307?to=/echo"), {}, "stake", true};
    EXPECT_EQ(fetch(client, once).status, 307);

    Site other;
    for (const auto& target : {other.url("/echo"), site.url("/echo", "http://localhost")}) {
        EXPECT_EQ(post(site.url("/status/307?to=" + target)).status, 307);
    }
    EXPECT_EQ(site.echoes + other.echoes, 2);
}

TEST_F(HttpClientThreadTest, AnUnsafeRequestFailsUnsent) {
    const auto echo = site.url("/echo");
    for (const auto& response :
         {post(echo, "X-Token:secret\r\nX-Admin:1"), post(echo, "X-Token:secret\nX-Admin:1"),
          get(echo + "\r\nX:1"), get("file:///etc/passwd"), get(""),
          fetch(client, {HttpMethod::Unknown, echo})}) {
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.reach, HttpReach::Unsendable);
        EXPECT_THAT(response.error, testing::AllOf(testing::Ne(""), testing::Not(HasSubstr("secret"))));
    }
    EXPECT_EQ(site.echoes, 0);
}

TEST_F(HttpClientThreadTest, ACutOffOrOversizedAnswerFailsAndTheNextRequestWorks) {
    for (const char* path : {"/cut", "/flood"}) {
        const auto response = get(site.url(path));
        EXPECT_EQ(response.status, 0) << path;
        EXPECT_EQ(response.body, "") << path;
        EXPECT_NE(response.error, "") << path;
        EXPECT_EQ(response.reach, HttpReach::Unanswered) << path;
        EXPECT_TRUE(get(site.url("/echo")).succeeded());
    }
}

TEST_F(HttpClientThreadTest, ANeverEndingAnswerTimesOut) {
    HttpClient impatient({.timeout = 200ms});
    EXPECT_THAT(fetch(impatient, {.url = site.url("/trickle")}).error, HasSubstr("timed out"));
}

TEST_F(HttpClientThreadTest, ASlowTransferHoldsUpNoOtherAndEndsWithItsClient) {
    auto doomed = std::make_unique<HttpClient>();
    doomed->send({.url = site.url("/trickle")}, [](const HttpResponse&) { ADD_FAILURE(); });
    doomed->send({.url = site.url("/echo")}, [&](const HttpResponse&) { doomed.reset(); });
    runUntilIdle();
    EXPECT_EQ(doomed, nullptr);
}

// libcurl would send a request again by itself when the connection that it kept dies with no answer, and
// report only how the second went. Whether a request that may have arrived goes again is its sender's choice.
TEST(HttpKeptConnectionThreadTest, ARequestGoesOutOnceWhenTheServerHangsUpAndIsToldAsMaybeArrived) {
    for (const bool sendOnce : {false, true}) {
        ForgetfulSite site;
        HttpClient client;
        EXPECT_TRUE(fetch(client, {.url = site.url()}).succeeded());
        const auto response = fetch(client, {.url = site.url(), .sendOnce = sendOnce});
        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(response.reach, HttpReach::Unanswered);
        EXPECT_EQ(site.arrivals, 2) << sendOnce;
    }
}

TEST_F(HttpClientThreadTest, ARequestThatFindsNoServerHasNotArrived) {
    for (const char* nowhere : {"http://127.0.0.1:1/echo", "http://nowhere.invalid/echo"}) {
        const auto response = get(nowhere);
        EXPECT_EQ(response.status, 0) << nowhere;
        EXPECT_EQ(response.reach, HttpReach::Unsent) << nowhere;
    }
}

/// The key of the certificate that `makeCertificate` makes in the folder.
std::string keyOf(const test::TempFolder& folder) {
    return folder.path() + "key.pem";
}

/// Makes a certificate for localhost in the folder, and gives its file.
std::string makeCertificate(const test::TempFolder& folder) {
    const std::string certificate = folder.path() + "certificate.pem";
    const std::string make = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out " +
                             certificate + " -keyout " + keyOf(folder) + " 2>/dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0);
    return certificate;
}

TEST(HttpsThreadTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
    const test::TempFolder folder;
    const std::string certificate = makeCertificate(folder);
    const Site site(std::make_unique<httplib::SSLServer>(certificate.c_str(), keyOf(folder).c_str()));
    HttpClient trusting({.trustedCertificates = certificate});
    HttpClient wary;

    const HttpResponse trusted = fetch(trusting, {.url = site.url("/echo", "https://localhost")});
    EXPECT_EQ(trusted.body, "GET||") << trusted.error;
    EXPECT_THAT(fetch(trusting, {.url = site.url("/echo", "https://127.0.0.1")}).error, HasSubstr("name"));
    EXPECT_THAT(fetch(wary, {.url = site.url("/echo", "https://localhost")}).error, HasSubstr("certificate"));
    EXPECT_EQ(site.echoes, 1);
}

// A server of TLS 1.3 sends its tickets once the handshake is done, so a new connection may hold bytes before
// the first request: they are no answer that came too early.
TEST(HttpsThreadTest, TheTicketsOfANewConnectionAreNoAnswer) {
    const test::TempFolder folder;
    const std::string certificate = makeCertificate(folder);
    const Site site(std::make_unique<httplib::SSLServer>(certificate.c_str(), keyOf(folder).c_str()));
    HttpClient client({.trustedCertificates = certificate});

    constexpr int kRequests = 60;
    for (int request = 0; request < kRequests; ++request) {
        // Each on a connection of its own.
        const HttpRequest once{.url = site.url("/echo", "https://localhost"), .sendOnce = true};
        const HttpResponse response = fetch(client, once);
        ASSERT_EQ(response.body, "GET||") << "request " << request << ": " << response.error;
    }
    EXPECT_EQ(site.echoes, kRequests);
}

}  // namespace
}  // namespace kivra
