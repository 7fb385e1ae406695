#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace test {

/// A table server of the test's own, in a child process on a free port, and its controls.
///
/// An endpoint is named by its path: "configurations", "login", "join", "message", "leave".
/// Faults queue up for each endpoint in the order given.
class TableServer {
public:
    static constexpr int kPlayerId = 4711;
    static constexpr std::int64_t kOpeningBalance = 100'000;

    struct Request {
        std::string endpoint;
        /// The path with its query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        /// "replace", "late", "cutOff", "endless", "fail", "drop", "alter", "twice", or empty.
        std::string fault;
        int status = 0;
        /// Whole, even when it was cut off, and as it was altered.
        std::string answer;
    };

    /// What becomes of a member of an answer.
    enum class Change { Remove, Null, String, Float, Object, Array };
    static constexpr Change kChanges[] = {Change::Remove, Change::Null,   Change::String,
                                          Change::Float,  Change::Object, Change::Array};

    TableServer();
    ~TableServer();
    TableServer(const TableServer&) = delete;
    TableServer& operator=(const TableServer&) = delete;

    const std::string& baseUrl() const { return baseUrl_; }

    // Answers in place of the real ones; the request has no effect.
    void answerNext(const std::string& endpoint, const std::string& body, int count = 1);
    void answerNextWithError(const std::string& endpoint, int errorId, const std::string& description = "",
                             int count = 1);
    void answerNextWithStatus(const std::string& endpoint, int status, int count = 1);
    void answerNextWithGarbage(const std::string& endpoint, int count = 1);
    void answerNextEndlessly(const std::string& endpoint, int count = 1);

    // The request takes effect, but its answer breaks off, or waits for `releaseLateAnswers`.
    void cutOffNext(const std::string& endpoint, int count = 1);
    void answerNextLate(const std::string& endpoint, int count = 1);
    /// Answers with a gateway's status and page; a redirect's points to another host.
    void failNextAfterwards(const std::string& endpoint, int status, int count = 1);
    /// Hangs up without a word of answer.
    void dropNextAfterwards(const std::string& endpoint, int count = 1);
    /// Changes one member of the answer, which `path` names from the root, parted by '/'. The game's state
    /// that an answer holds as text is gone into as an object: "GameResponce/Hands/0/Cards/1". "*" stands for
    /// every element or member, and a path that the answer does not have changes nothing.
    void alterNext(const std::string& endpoint, const std::string& path, Change change, int count = 1);
    /// Gives the member a JSON value of the test's, also where the answer lacked it.
    void alterNext(const std::string& endpoint, const std::string& path, const std::string& value,
                   int count = 1);
    /// Writes the answer twice on its kept connection.
    void answerNextTwice(const std::string& endpoint, int count = 1);
    void releaseLateAnswers();
    /// Also drops the faults that are still to come.
    void heal();

    std::int64_t balance() const;
    void setBalance(std::int64_t balance);
    bool isRoundOpen(int gameTypeId) const;

    /// Makes every token given out so far invalid.
    void expireSessions();

    /// Overrides members of a game's app configuration with those of a JSON object.
    void setAppSettings(int gameTypeId, const std::string& settings);

    // Pages of the operator's site, which the web games' pages share an origin with. Each gives its URL.

    std::string putPage(const std::string& path, const std::string& html);
    std::string putRedirect(const std::string& path, const std::string& location);
    /// Redirects to wherever the query's argument of that name says.
    std::string putOpenRedirect(const std::string& path, const std::string& argument);

    /// Gives a table a JSON order in its own terms, such as a stacked shoe or the next number.
    void controlGame(int gameTypeId, const std::string& order);

    /// Refuses the next game message with a regulation: a JSON array of "StatusInfo" records. The choices
    /// arrive at the endpoint "featureStatus", and the polls at "checkFeatureStatus".
    void startRegulation(const std::string& records);
    /// Gives the next poll a JSON array of "Updates".
    void updateRegulation(const std::string& updates);

    /// The requests that have arrived, oldest first: all, or those of one endpoint.
    std::vector<Request> requests(const std::string& endpoint = "") const;
    /// All of them, which the server then forgets.
    std::vector<Request> takeRequests();

    /// Posts a JSON order to any control and returns its answer. A refusal fails the test.
    std::string control(const std::string& name, const std::string& order = "{}") const;

    /// Posts to the server as a client would, and returns the body of the answer.
    std::string post(const std::string& target, const std::string& body,
                     const std::map<std::string, std::string>& headers = {}) const;

private:
    std::string putSitePage(const std::string& path, const char* member, const std::string& value);
    void addFault(const std::string& endpoint, const char* kind, int count, int status = 200,
                  const std::string& body = "",
                  const std::vector<std::pair<std::string, std::string>>& more = {});

    ChildProcess process_;
    std::string baseUrl_;
};

}  // namespace test
