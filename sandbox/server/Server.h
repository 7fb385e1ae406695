#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/Faults.h"
#include "sandbox/server/Json.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace table_server {

/// One request to an endpoint.
struct Call {
    std::string path() const;
    /// The decoded argument of the URL's query; empty when it is absent.
    std::string argument(const std::string& name) const;
    std::string header(const std::string& name) const;
    /// As it was sent, with its "?"; empty when there is none.
    std::string query() const;

    const httplib::Request& http;
    JsonView body;
};

/// What a page of a site answers: a document or, when it has a location, a redirect there.
struct SitePage {
    std::string html;
    std::string location;
};

/// JSON endpoints and pages on loopback, with the controls by which a test watches and disturbs them.
///
/// Handlers run one at a time, so what they share needs no lock of its own.
class Server {
public:
    using Handler = std::function<Json(const Call&)>;
    /// Gives nothing when it does not understand the order.
    using Control = std::function<std::optional<Json>(const JsonView& order)>;
    /// Gives nothing for a page that it does not have.
    using Site = std::function<std::optional<SitePage>(const Call&)>;

    /// Takes a free port.
    Server();
    ~Server();

    /// Such as "http://127.0.0.1:40123"; empty when no port could be had.
    const std::string& baseUrl() const { return baseUrl_; }

    /// Answers `POST /<name>`. Its requests are recorded, and faults can be set for it by that name.
    void addEndpoint(const std::string& name, Handler handler);

    /// Answers `GET /<name>`, recorded and open to faults as an endpoint is.
    void addPage(const std::string& name, std::string contentType, std::string content);

    /// Answers `GET /<prefix>/...` as the site says, and with a 404 where it has no page. Its requests are
    /// recorded, and faults set, by their whole path without its first slash.
    void addSite(const std::string& prefix, Site site);

    /// Answers `POST /control/<name>`.
    void addControl(const std::string& name, Control control);

    /// Serves until the process ends.
    void run();

private:
    struct Content {
        std::string body;
        int status = 200;
    };

    /// Records the request and answers it with `produce()`, unless a fault is due.
    void serve(const httplib::Request& request, httplib::Response& response, const std::string& contentType,
               const std::function<Content()>& produce);

    std::unique_ptr<httplib::Server> http_;
    std::string baseUrl_;
    std::mutex mutex_;
    Faults faults_;
    std::vector<Json> requests_;
};

}  // namespace table_server
