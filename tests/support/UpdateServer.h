#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class DataSink;
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test {

/// Content by name.
using Files = std::map<std::string, std::string>;

std::string md5Of(const std::string& content);

/// A plain web server with byte ranges, on a free port of this process, that offers a content package.
class UpdateServer {
public:
    enum class Manner {
        Normal,
        NoLength,  ///< Sends the file in chunks.
        CutOff,    ///< Announces the whole, sends half, and hangs up.
        Stalled,   ///< Sends half, and the rest once its manner has changed.
        Slow,      ///< Sends ten bytes a second until its manner has changed.
        Redirect,  ///< To the URL that is its content.
    };

    struct Request {
        std::string method;
        std::string name;
        std::string range;
        int clientPort = 0;
    };

    UpdateServer();
    ~UpdateServer();

    std::string urlOf(const std::string& name) const { return baseUrl_ + name; }
    /// The manifest of a package on this server. A file named "*.zip" is compressed. `members` is JSON that
    /// comes first and so overrules the rest, such as R"("searchPaths": ["a"],)".
    std::string manifestOf(const std::string& version, const Files& files,
                           const std::string& members = "") const;
    /// Serves the files with "version.manifest" and "project.manifest", and nothing else.
    void offer(const std::string& version, const Files& files, const std::string& members = "");

    void put(const std::string& name, const std::string& content);
    void remove(const std::string& name);
    void setManner(const std::string& name, Manner manner);
    void setRangesSupported(bool supported);

    /// Those since the last time.
    std::vector<Request> takeRequests();

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    void send(const std::string& name, std::string body, httplib::Response& response);
    bool sendPiece(const std::string& name, std::string_view body, std::size_t offset,
                   httplib::DataSink& sink);

    std::unique_ptr<httplib::Server> server_;
    std::string baseUrl_;
    std::thread listener_;

    std::mutex mutex_;
    std::condition_variable changed_;
    Files files_;
    std::map<std::string, Manner> manners_;
    bool rangesSupported_ = true;
    bool closing_ = false;
    std::vector<Request> requests_;
};

}  // namespace test
