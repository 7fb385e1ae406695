#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sandbox/server/Json.h"

namespace httplib {
struct Response;
}

namespace table_server {

/// What a test has ordered to go wrong with the next answers of each endpoint.
class Faults {
public:
    /// An answer that has not been made yet. Calling `produce` is what makes the request take effect.
    struct Answer {
        httplib::Response& response;
        const std::string& contentType;
        const std::function<std::string()>& produce;
    };

    /// Queues {"Endpoint", "Kind", "Count"}, with "Status" and "Body" for the kind "replace".
    /// False for an unknown kind.
    bool add(const JsonView& order);

    /// Gives the answer as it is, or as the endpoint's next fault has it. A late one waits on the lock.
    void answer(const std::string& endpoint, const Answer& answer, std::unique_lock<std::mutex>& lock);

    /// Lets go the answers that are being held back.
    void releaseLateAnswers();

private:
    enum class Kind { None, Replace, Late, CutOff, Endless };

    struct Fault {
        Kind kind = Kind::None;
        int status = 0;
        std::string body;
    };

    Fault takeNext(const std::string& endpoint);
    void waitForRelease(std::unique_lock<std::mutex>& lock);

    std::map<std::string, std::deque<Fault>> queued_;
    std::condition_variable released_;
    int releases_ = 0;
};

}  // namespace table_server
