#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "sandbox/server/Json.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace table_server {

/// What a test has ordered to go wrong with the next answers of each endpoint.
class Faults {
public:
    /// Replace and Endless answer in place of the request; the others carry it out first. Fail then answers
    /// with a status, as a gateway between would, and Drop hangs up without a word. Alter changes one member
    /// of the answer, and Twice writes the whole answer a second time on the same connection.
    enum class Kind { None, Replace, Late, CutOff, Endless, Fail, Drop, Alter, Twice };

    struct Fault {
        Kind kind = Kind::None;
        /// The kind as it was ordered; empty for none.
        std::string name;
        int status = 200;
        std::string body;
        /// For Alter: the member's names from the root, parted by '/'. A JSON text held in a string is gone
        /// into as if it were the value itself, and "*" stands for every element or member.
        std::string path;
        /// For Alter: "remove", "null", "string" (99500 becomes "99500"), "float" (99500.0), "object",
        /// "array", or "value" for `value`, which is also added where the member was missing.
        std::string change;
        /// A JSON text.
        std::string value;

        /// Whether the request is carried out, whatever becomes of its answer.
        bool letsThrough() const { return kind != Kind::Replace && kind != Kind::Endless; }
    };

    struct Answer {
        const httplib::Request& request;
        httplib::Response& response;
        const std::string& contentType;
        const std::string& body;
        /// Unless the fault replaces the answer.
        int status = 200;
    };

    /// Queues {"Endpoint", "Kind", "Count"}, with "Status" and "Body" for the kinds "replace" and "fail", and
    /// "Path", "Change" and "Value" for "alter". A "fail" with a redirect's status points to another host.
    /// False for an unknown kind or change.
    bool add(const JsonView& order);
    Fault takeNext(const std::string& endpoint);
    /// Forgets the faults that are still to come.
    void clear() { queued_.clear(); }

    /// The body that the player's side is to be given in place of the server's.
    static std::string alter(const Fault& fault, const std::string& body);

    /// Gives the answer as the fault has it. A late one waits on the lock.
    void send(const Fault& fault, const Answer& answer, std::unique_lock<std::mutex>& lock);

    /// Lets go the answers that are being held back.
    void releaseLateAnswers();

private:
    void waitForRelease(std::unique_lock<std::mutex>& lock);

    std::map<std::string, std::deque<Fault>> queued_;
    std::condition_variable released_;
    int releases_ = 0;
};

}  // namespace table_server
