#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sandbox/server/ConfigurationService.h"
#include "sandbox/server/Game.h"
#include "sandbox/server/Server.h"

namespace table_server {

/// The operator's side of a session: configuration, login, join, game messages and leave, for one
/// player with one wallet. Games, regulation and web pages plug in here, from `main`.
class Casino {
public:
    /// May answer a game message in its table's place.
    using Gate = std::function<std::optional<Reply>(int gameTypeId)>;

    explicit Casino(Server& server);

    Server& server() { return server_; }
    ConfigurationService& configuration() { return configuration_; }

    void addGame(int gameTypeId, std::unique_ptr<Game> game);

    /// Asks the gate before each game message reaches its table.
    void setGate(Gate gate) { gate_ = std::move(gate); }

    /// Serves `POST /<endpoint>` and lists it among the bindings, with the query (such as
    /// "?token=%PLAYER_TOKEN%") that the client is to fill.
    void addBoundEndpoint(const std::string& binding, const std::string& endpoint, const std::string& query,
                          std::function<Reply(const Call&)> handler);

    /// Whether a login has given out this token and it has not expired.
    bool isValidToken(const std::string& token) const { return tokens_.contains(token); }

    /// Whether the call's header lines name the player and a valid token.
    bool isAuthorised(const Call& call) const;

private:
    struct Table {
        int gameTypeId;
        std::unique_ptr<Game> game;
        Wallet* wallet;
    };
    using TableAction = Reply (Casino::*)(Table&, const Call&);

    void addTableEndpoint(const std::string& binding, const std::string& endpoint, TableAction action);
    void addControls();

    Reply login(const Call& call);
    Reply visitTable(const Call& call, TableAction action);
    Reply join(Table& table, const Call& call);
    Reply play(Table& table, const Call& call);
    Reply leave(Table& table, const Call& call);

    Table* findTable(const std::string& gameTypeId);
    Json describeState() const;

    Server& server_;
    ConfigurationService configuration_;
    std::map<std::string, Table> tables_;
    Gate gate_;
    std::set<std::string> tokens_;
    Wallet money_;
    Wallet playChips_{0};
};

}  // namespace table_server
