/*
 * Checks the faults that the sandbox server can be told to make: a changed member in the next
 * answer, and an answer written twice. A test first arms the fault on the server, then makes the
 * request that meets it, and compares the answer with the server's own record or balance. The
 * alteration tests go through call, which uses the token from the fixture's login. The test of the
 * doubled answer speaks HTTP over a plain socket, because it has to see the exact bytes.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "sandbox/server/Json.h"
#include "tests/support/TableServer.h"

namespace table_server {
namespace {

using Change = test::TableServer::Change;

constexpr int kPlain = 20207;

class Faults : public testing::Test {
protected:
    std::string call(const char* endpoint, const std::string& body) {
        return server.post(fmt::format("/{}?game={}&mode=1", endpoint, kPlain), body,
                           {{"X-QORT-PlayerId", "4711"}, {"X-QORT-PlayerToken", token_}});
    }

    test::TableServer server;

private:
    // This comes after the server in the class, and so is initialised after it, because the login
    // needs a running server.
    std::string token_ =
        *JsonView::parse(server.post("/login", R"({"AuthToken": "sso"})"))["PlayerToken"].string();
};

TEST_F(Faults, AnAlterationChangesOnlyTheMemberThatItsPathNames) {
    // Taken before any fault is armed, this answer is what the altered ones are measured against.
    const JsonView honest = JsonView::parse(call("join", "{}"));
    // Arms one alteration, joins again and gives back the text of the limits. On the way it checks
    // that the balance beside them is untouched and that the server recorded the answer as
    // altered, not as it was before.
    const auto limitsAfter = [&](const char* path, auto change) {
        server.alterNext("join", path, change);
        const JsonView answer = JsonView::parse(call("join", "{}"));
        EXPECT_EQ(answer["Balance"].integer(), server.kOpeningBalance) << path;
        EXPECT_EQ(server.requests("join").back().answer, answer.toJson().text());
        return answer["Limits"].toJson().text();
    };
    const std::string limits = honest["Limits"].toJson().text();
    const auto withMaxBet = [&](const std::string& value) {
        std::string expected = limits;
        // The first 50000 in the text has to be that of MaxBet. Its five digits are swapped in a
        // copy, so "MaxBet":50000 becomes "MaxBet":null.
        return expected.replace(expected.find("50000"), 5, value);
    };
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::Null), withMaxBet("null"));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::String), withMaxBet("\"50000\""));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::Float), withMaxBet("50000.0"));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::Object), withMaxBet("{}"));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::Array), withMaxBet("[]"));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", "-1"), withMaxBet("-1"));
    EXPECT_EQ(limitsAfter("Limits/MaxBet", Change::Remove).find("MaxBet"), std::string::npos);
    // A missing last name on a path is added at the end of its object. The expected text drops the
    // closing brace, then appends the new member and a new brace.
    EXPECT_EQ(limitsAfter("Limits/Missing", "7"), limits.substr(0, limits.size() - 1) + R"(,"Missing":7})");
    const std::vector<JsonView> chips = honest["Limits"]["BetsArray"].elements();
    const std::vector<JsonView> zeroed =
        JsonView::parse(limitsAfter("Limits/BetsArray/*", "0"))["BetsArray"].elements();
    EXPECT_EQ(zeroed.size(), chips.size());
    for (const JsonView& chip : zeroed) EXPECT_EQ(chip.integer(), 0);
    EXPECT_EQ(
        JsonView::parse(limitsAfter("Limits/BetsArray/1", Change::Remove))["BetsArray"].elements().size(),
        chips.size() - 1);
    // With a missing parent or an index past the end there is nothing to alter, and the answer
    // stays as it was.
    EXPECT_EQ(limitsAfter("Limits/Nothing/Here", Change::Null), limits);
    EXPECT_EQ(limitsAfter("Limits/BetsArray/99", Change::Null), limits);
}

TEST_F(Faults, TheGamesStateIsAlteredWithinItsTextAfterTheRequestIsCarriedOut) {
    server.controlGame(kPlain, R"({"Shoe":"8H 9C 8D 9S"})");
    // The path runs on through GameResponce, although that member is a string holding JSON. Card 1
    // of the hand is 8D, the third card of the shoe.
    server.alterNext("message", "GameResponce/GameState/Slots/0/Hands/0/HandCards/1", R"("ZZ")");
    const JsonView answer =
        JsonView::parse(call("message", R"({"Request":{"Code":10001,"Stakes":[{"Amount":500}]}})"));
    const JsonView state = JsonView::parse(answer["GameResponce"].string().value_or(""))["GameState"];
    EXPECT_EQ(state["Slots"].elements().at(0)["Hands"].elements().at(0)["HandCards"].toJson().text(),
              R"(["8H","ZZ"])");
    // The dealer's second card reaches the client as XX even though the shoe fixes it as 9S.
    EXPECT_EQ(state["Dealer"]["HandCards"].toJson().text(), R"(["9C","XX"])");
    // The stake is taken and the round is open, so the request was carried out in full and only
    // the answer was changed.
    EXPECT_EQ(answer["Balance"].integer(), server.kOpeningBalance - 500);
    EXPECT_EQ(server.balance(), server.kOpeningBalance - 500);
    EXPECT_TRUE(server.isRoundOpen(kPlain));
}

/// Reads from the socket until nothing more comes for a while.
std::string readAll(int socket) {
    std::string received;
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    char bytes[4096];
    // The server keeps the connection open, so there is no end of stream to wait for; half a
    // second of silence ends the reading instead.
    while (poll(&watched, 1, 500) > 0) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) break;
        received.append(bytes, static_cast<std::size_t>(count));
    }
    return received;
}

TEST_F(Faults, AnAnswerWrittenTwiceComesWholeTwiceOnTheSameConnection) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.baseUrl().substr(17))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto ask = [&] {
        const std::string body = R"({"AuthToken":"sso"})";
        const std::string request = fmt::format(
            "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        // Without MSG_NOSIGNAL, writing to a connection that the server had closed would end the
        // whole test process with SIGPIPE.
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        return readAll(socket);
    };

    server.answerNextTwice("login");
    const std::string twice = ask();
    // Half of the bytes is one answer only if both copies are whole and equal, which the
    // comparison with once + once settles.
    const std::string once = twice.substr(0, twice.size() / 2);
    EXPECT_TRUE(once.starts_with("HTTP/1.1 200")) << twice;
    EXPECT_NE(once.find("PlayerToken"), std::string::npos);
    EXPECT_EQ(twice, once + once);
    EXPECT_EQ(server.requests("login").back().fault, "twice");

    const std::string next = ask();
    EXPECT_TRUE(next.starts_with("HTTP/1.1 200")) << "the connection is still kept";
    // The search starts at 1 to pass over the answer's own status line; a further match would mean
    // that the doubling had lasted beyond one request.
    EXPECT_EQ(next.find("HTTP/1.1", 1), std::string::npos);
    close(socket);
}

}  // namespace
}  // namespace table_server
