#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test {

/// Web pages for the real browser, on a free port of this process. Any other path is a 404.
///
/// Every page has the script function `say(text)`, by which it tells the test what happens in it.
class WebSite {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    WebSite();
    ~WebSite();

    std::string url(const std::string& path) const { return origin_ + path; }

    /// Serves the HTML as the body of a page without margins, and gives its URL.
    std::string put(const std::string& path, const std::string& html, int status = 200);
    std::string redirect(const std::string& path, const std::string& location);
    /// The answers for the path wait until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    /// The pages that have been asked for so far, each a path with its query.
    std::vector<std::string> requests() const;
    /// Every request that has reached the site, those of `say` too, whole and oldest first.
    std::vector<Request> received() const;
    int countRequests(const std::string& target) const;
    /// How often the pages have said just this.
    int countSaid(const std::string& text) const;

private:
    struct Answer {
        int status = 404;
        std::string html;
        std::string location;
    };

    std::string add(const std::string& path, Answer answer);
    void serve(const httplib::Request& request, httplib::Response& response);
    /// With the lock held.
    void record(const httplib::Request& request);

    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::thread listener_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Answer> answers_;
    std::set<std::string> held_;
    std::vector<Request> received_;
    std::multiset<std::string> said_;
};

/// A page that is all one link, and all one colour.
std::string linkTo(const std::string& url, const std::string& colour = "red");

}  // namespace test
