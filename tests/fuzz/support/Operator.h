#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "contract/HttpMessages.h"
#include "sandbox/server/ConfigurationService.h"
#include "sandbox/server/Game.h"
#include "tests/fuzz/support/Target.h"

namespace fuzz {

/// The game server without its sockets. It answers as an input has told it to, and otherwise by the table
/// server's rules, with the same cards and number every time.
class Operator {
public:
    static constexpr char kBaseUrl[] = "http://127.0.0.1:1";

    /// An answer as it is sent. The members that travel as JSON text may be given as objects.
    static std::string wireText(const json::Value& answer);

    Operator();

    /// Queues an answer for an endpoint. A number is an HTTP status.
    void answerNext(const std::string& endpoint, const json::Value& answer);
    http_communication::HttpNetworkResponse answer(const http_communication::HttpNetworkRequest& request);

private:
    struct Answer {
        int status;
        std::string body;
    };

    void addTable(int gameTypeId, std::unique_ptr<table_server::Game> table);
    Answer takeAnswer(const std::string& url, const std::string& body);
    table_server::Json answerByRules(const std::string& endpoint, const std::string& game,
                                     const table_server::JsonView& request);

    table_server::ConfigurationService configuration_;
    std::map<std::string, std::unique_ptr<table_server::Game>> tables_;
    table_server::Wallet wallet_{100'000};
    std::map<std::string, std::deque<Answer>> queued_;
};

}  // namespace fuzz
