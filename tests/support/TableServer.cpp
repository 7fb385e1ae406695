/*
 * Starts the table server as a child process, learns its address from the first line it prints,
 * and steers it by HTTP. Nearly every method builds a JSON order and hands it to `control`, which
 * posts it below "/control/" and fails the test on an empty answer. The fault methods meet in
 * `addFault` first. The object keeps no copy of the server's state: balance, open rounds and
 * requests are fetched anew at each call.
 */
#include "tests/support/TableServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "sandbox/server/Json.h"

namespace test {
namespace {

using table_server::Json;
using table_server::JsonView;

// How long `post` waits for the server to send before it gives up and returns an empty string.
constexpr time_t kPatienceInSeconds = 120;

// Absent values become an empty string or 0, so a test sees a plain Request and no optionals.
TableServer::Request toRequest(const JsonView& record) {
    TableServer::Request request{.endpoint = record["Endpoint"].string().value_or(""),
                                 .target = record["Target"].string().value_or(""),
                                 .body = record["Body"].string().value_or(""),
                                 .fault = record["Fault"].string().value_or(""),
                                 .status = static_cast<int>(record["Status"].integer().value_or(0)),
                                 .answer = record["Answer"].string().value_or("")};
    for (const auto& [name, value] : record["Headers"].members()) {
        request.headers[name] = value.string().value_or("");
    }
    return request;
}

}  // namespace

// `process_` is declared before `baseUrl_` in the class and so is started first; swapping the two
// members would read from a process that does not exist yet.
TableServer::TableServer()
    : process_({programPath("table_server")}), baseUrl_(process_.readLine().value_or("")) {
    EXPECT_FALSE(baseUrl_.empty()) << "the table server did not start";
}

TableServer::~TableServer() {
    // Waits for the exit code here, so a server that ends badly fails the test even when all its
    // answers were right.
    EXPECT_EQ(process_.finish(), 0) << "the table server crashed";
}

void TableServer::answerNext(const std::string& endpoint, const std::string& body, int count) {
    addFault(endpoint, "replace", count, 200, body);
}

void TableServer::answerNextWithError(const std::string& endpoint, int errorId,
                                      const std::string& description, int count) {
    // The balance is fetched now and fixed in the body. If the wallet changes before the answer is
    // used, or `count` is above 1, the answers still carry this amount.
    const Json error = Json::object({{"Error", errorId}, {"ErrorDesc", description}, {"Balance", balance()}});
    answerNext(endpoint, error.text(), count);
}

void TableServer::answerNextWithStatus(const std::string& endpoint, int status, int count) {
    addFault(endpoint, "replace", count, status);
}

void TableServer::answerNextWithGarbage(const std::string& endpoint, int count) {
    // Goes out with status 200, so a client cannot tell from the status that the body is not JSON.
    answerNext(endpoint, "<html><body>Please sign in to this network.</body></html>", count);
}

void TableServer::answerNextEndlessly(const std::string& endpoint, int count) {
    addFault(endpoint, "endless", count);
}

void TableServer::cutOffNext(const std::string& endpoint, int count) {
    addFault(endpoint, "cutOff", count);
}

void TableServer::failNextAfterwards(const std::string& endpoint, int status, int count) {
    addFault(endpoint, "fail", count, status,
             "<html><body>The gateway could not pass the answer on.</body></html>");
}

void TableServer::dropNextAfterwards(const std::string& endpoint, int count) {
    addFault(endpoint, "drop", count);
}

void TableServer::answerNextLate(const std::string& endpoint, int count) {
    addFault(endpoint, "late", count);
}

void TableServer::alterNext(const std::string& endpoint, const std::string& path, Change change, int count) {
    // Indexed by the value of Change, so the order must be that of the enum: Change::Float is 3
    // and gives "float". A new Change needs its name at the same place here, and an entry in
    // kChanges.
    constexpr const char* kNames[] = {"remove", "null", "string", "float", "object", "array"};
    addFault(endpoint, "alter", count, 200, "",
             {{"Path", path}, {"Change", kNames[static_cast<int>(change)]}});
}

// `value` is JSON text, which `addFault` inserts as it stands: a string needs its own quotes, as
// in "\"abc\"", while 12 or null is written bare.
void TableServer::alterNext(const std::string& endpoint, const std::string& path, const std::string& value,
                            int count) {
    addFault(endpoint, "alter", count, 200, "", {{"Path", path}, {"Change", "value"}, {"Value", value}});
}

void TableServer::answerNextTwice(const std::string& endpoint, int count) {
    addFault(endpoint, "twice", count);
}

void TableServer::releaseLateAnswers() {
    control("release");
}

void TableServer::heal() {
    // The same control as for `releaseLateAnswers`, so healing lets go of the waiting answers as
    // well.
    control("release", R"({"Heal":true})");
}

std::int64_t TableServer::balance() const {
    // -1 stands for an answer that has no whole number under "Balance".
    return JsonView::parse(control("state"))["Balance"].integer().value_or(-1);
}

void TableServer::setBalance(std::int64_t balance) {
    control("wallet", Json::object({{"Balance", balance}}).text());
}

bool TableServer::isRoundOpen(int gameTypeId) const {
    return std::ranges::any_of(JsonView::parse(control("state"))["OpenRounds"].elements(),
                               [&](const JsonView& open) { return open.integer() == gameTypeId; });
}

void TableServer::expireSessions() {
    control("expire");
}

void TableServer::setAppSettings(int gameTypeId, const std::string& settings) {
    // Json::raw puts the settings in as an object; passed as a plain string they would arrive as
    // quoted text.
    control("settings", Json::object({{"GameTypeId", gameTypeId}, {"Settings", Json::raw(settings)}}).text());
}

std::string TableServer::putPage(const std::string& path, const std::string& html) {
    return putSitePage(path, "Html", html);
}

std::string TableServer::putRedirect(const std::string& path, const std::string& location) {
    return putSitePage(path, "Location", location);
}

std::string TableServer::putOpenRedirect(const std::string& path, const std::string& argument) {
    return putSitePage(path, "RedirectsTo", argument);
}

// The member's name decides what the path does: "Html" serves a page, "Location" redirects to a
// fixed place, "RedirectsTo" to one that the query names. The path takes no leading slash, since
// "/site/" already ends with one: "a/b.html" becomes "/site/a/b.html" after the base URL.
std::string TableServer::putSitePage(const std::string& path, const char* member, const std::string& value) {
    control("page", Json::object({{"Path", path}, {member, value}}).text());
    return baseUrl_ + "/site/" + path;
}

void TableServer::controlGame(int gameTypeId, const std::string& order) {
    control("game", Json::object({{"GameTypeId", gameTypeId}, {"Order", Json::raw(order)}}).text());
}

void TableServer::startRegulation(const std::string& records) {
    // Starting and updating share one control; the member, "StatusInfo" or "Updates", tells the
    // server which is meant.
    control("regulation", Json::object({{"StatusInfo", Json::raw(records)}}).text());
}

void TableServer::updateRegulation(const std::string& updates) {
    control("regulation", Json::object({{"Updates", Json::raw(updates)}}).text());
}

std::vector<TableServer::Request> TableServer::requests(const std::string& endpoint) const {
    std::vector<Request> found;
    for (const JsonView& record : JsonView::parse(control("requests")).elements()) {
        // The server sends its whole record each time and the choice is made here; an empty
        // endpoint lets everything through.
        if (endpoint.empty() || record["Endpoint"].string() == endpoint) found.push_back(toRequest(record));
    }
    return found;
}

std::vector<TableServer::Request> TableServer::takeRequests() {
    std::vector<Request> taken;
    // Reading and forgetting are one order. With two, a request that arrived in between could be
    // forgotten without having been seen.
    for (const JsonView& record : JsonView::parse(control("requests", R"({"Forget":true})")).elements()) {
        taken.push_back(toRequest(record));
    }
    return taken;
}

std::string TableServer::control(const std::string& name, const std::string& order) const {
    std::string answer = post("/control/" + name, order);
    // An empty body is the only sign of a refusal, and it also results when the server cannot be
    // reached. The failure is noted and the empty answer still returned, so callers go on with
    // their fallback values.
    EXPECT_FALSE(answer.empty()) << "the control '" << name << "' refused " << order;
    return answer;
}

// Opens a new client for each call, so no connection is shared between calls. The body comes back
// whatever the status; no answer at all gives an empty string.
std::string TableServer::post(const std::string& target, const std::string& body,
                              const std::map<std::string, std::string>& headers) const {
    httplib::Client client(baseUrl_);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(kPatienceInSeconds);
    const auto result =
        client.Post(target, httplib::Headers(headers.begin(), headers.end()), body, "application/json");
    return result ? result->body : "";
}

void TableServer::addFault(const std::string& endpoint, const char* kind, int count, int status,
                           const std::string& body,
                           const std::vector<std::pair<std::string, std::string>>& more) {
    Json::Members fault{
        {"Endpoint", endpoint}, {"Kind", kind}, {"Count", count}, {"Status", status}, {"Body", body}};
    for (const auto& [name, value] : more) {
        // Only "Value" holds JSON text of the test's; the others, such as "Path" and "Change", are
        // plain strings that need quoting.
        fault.emplace_back(name, name == "Value" ? Json::raw(value) : Json(value));
    }
    control("fault", Json::object(fault).text());
}

}  // namespace test
