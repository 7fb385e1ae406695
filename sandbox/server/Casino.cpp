/*
 * Runs the casino's side of a session on the server's endpoints and adds controls that inspect and
 * steer it. A call to a table passes through `visitTable`, which checks the session, finds the
 * table, picks the wallet, runs the action and adds the balance to its reply. Tables hold pointers
 * to the two wallet members, so a balance is changed by assigning to the wallet, never by moving
 * it.
 */
#include "sandbox/server/Casino.h"

#include <fmt/format.h>

#include <random>

namespace table_server {
namespace {

constexpr int kPlayerId = 4711;
constexpr Money kOpeningBalance = 100'000;
constexpr char kPlayChipsMode[] = "2";
constexpr char kTableQuery[] = "?game=%GAME_TYPE_ID%&mode=%GAME_MODE%";

std::string makeToken() {
    // Four 32-bit draws, each padded to 8 hex digits, make a token of 32 characters.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

/// A control's answer when it has nothing to tell.
std::optional<Json> doneIf(bool understood) {
    return understood ? std::optional(Json()) : std::nullopt;
}

}  // namespace

Casino::Casino(Server& server) : server_(server), money_(kOpeningBalance) {
    // Registered and bound by hand because its handler gives bare Json, where `addBoundEndpoint`
    // expects a Reply. The handlers hold `this`, so the Casino must stay where it is for as long
    // as the server calls them.
    server_.addEndpoint("configurations",
                        [this](const Call& call) { return configuration_.answer(call.body); });
    configuration_.addBinding("GAME_SERVER_CONFIGURATION", server_.baseUrl(), "configurations");
    addBoundEndpoint("ACCOUNTEXTENTION_SERVER_LOGIN", "login", "", std::bind_front(&Casino::login, this));
    addTableEndpoint("GAME_SERVER_JOIN", "join", &Casino::join);
    addTableEndpoint("GAME_SERVER_JOIN_ANONYM", "anonymous/join", &Casino::join);
    addTableEndpoint("GAME_SERVER_GET_MESSAGE", "message", &Casino::play);
    addTableEndpoint("GAME_SERVER_GET_MESSAGE_ANONYM", "anonymous/message", &Casino::play);
    addTableEndpoint("GAME_SERVER_GET_LEAVE_MESSAGE", "leave", &Casino::leave);
    addControls();
}

void Casino::addGame(int gameTypeId, std::unique_ptr<Game> game) {
    // Read before the game is moved into its table on the next line.
    configuration_.setGameLogic(gameTypeId, game->gameLogic());
    tables_[std::to_string(gameTypeId)] = {gameTypeId, std::move(game), &money_};
}

void Casino::addBoundEndpoint(const std::string& binding, const std::string& endpoint,
                              const std::string& query, std::function<Reply(const Call&)> handler) {
    // The query belongs to the listed URL alone; the server knows the endpoint by its bare name,
    // such as "join".
    configuration_.addBinding(binding, server_.baseUrl(), endpoint + query);
    server_.addEndpoint(endpoint,
                        [handler = std::move(handler)](const Call& call) { return handler(call).toJson(); });
}

bool Casino::isAuthorised(const Call& call) const {
    return call.header("X-QORT-PlayerId") == std::to_string(kPlayerId) &&
           isValidToken(call.header("X-QORT-PlayerToken"));
}

void Casino::addTableEndpoint(const std::string& binding, const std::string& endpoint, TableAction action) {
    addBoundEndpoint(binding, endpoint, kTableQuery,
                     [this, action](const Call& call) { return visitTable(call, action); });
}

void Casino::addControls() {
    server_.addControl("state", [this](const JsonView&) { return describeState(); });
    server_.addControl("wallet", [this](const JsonView& order) {
        const auto balance = order["Balance"].integer();
        if (balance) money_ = Wallet(*balance);
        return doneIf(balance.has_value());
    });
    server_.addControl("expire", [this](const JsonView&) {
        // Logins add tokens without ending earlier ones, so this ends them all: table calls get
        // SessionExpired until the next login.
        tokens_.clear();
        return Json();
    });
    server_.addControl("game", [this](const JsonView& order) {
        // Tables are keyed by the id as text, so the number 7 in an order has to become "7".
        Table* table = findTable(order["GameTypeId"].toJson().text());
        return doneIf(table && table->game->control(order["Order"]));
    });
    server_.addControl("settings", [this](const JsonView& order) {
        const auto gameTypeId = order["GameTypeId"].integer();
        if (!gameTypeId) return doneIf(false);
        for (const auto& [name, value] : order["Settings"].members()) {
            configuration_.setAppSetting(static_cast<int>(*gameTypeId), name, value.toJson());
        }
        return doneIf(true);
    });
}

Reply Casino::login(const Call& call) {
    if (call.body["AuthToken"].string().value_or("").empty()) {
        return Reply::error(Error::LoginRefused, "The login names no player.");
    }
    const std::string& token = *tokens_.insert(makeToken()).first;
    return Reply().with("PlayerId", kPlayerId).with("PlayerToken", token);
}

Reply Casino::visitTable(const Call& call, TableAction action) {
    if (!isAuthorised(call)) return Reply::error(Error::SessionExpired, "The session has expired.");
    Table* table = findTable(call.argument("game"));
    if (!table) return Reply::error(Error::UnknownGame, "There is no such table.");

    // An open round is settled into the wallet that its stake came from.
    if (!table->game->isRoundOpen()) {
        // The mode is looked at only between rounds. If a round was opened with play chips and the
        // next call asks for another mode, the win still goes to the play chips, and the switch
        // waits for a later call.
        table->wallet = call.argument("mode") == kPlayChipsMode ? &playChips_ : &money_;
    }
    Reply reply = (this->*action)(*table, call);
    // Read after the action, so that it includes the stake and the win of this very call. The two
    // refusals above carry no balance.
    return std::move(reply).with("Balance", table->wallet->balance());
}

Reply Casino::join(Table& table, const Call& call) {
    // A join hands out fresh play chips, 0 if the call names none, but one that returns to an open
    // round keeps what is left.
    if (table.wallet == &playChips_ && !table.game->isRoundOpen()) {
        playChips_ = Wallet(call.body["PlayChips"].integer().value_or(0));
    }
    return table.game->join(*table.wallet);
}

Reply Casino::play(Table& table, const Call& call) {
    const JsonView request = call.body["Request"];
    if (!request.exists()) return Reply::error(Error::BadRequest, "The message holds no request.");
    // A reply from the gate leaves the game untouched, though `visitTable` still adds the balance
    // to it. Without a gate the message goes straight on.
    if (auto reply = gate_ ? gate_(table.gameTypeId) : std::nullopt) return std::move(*reply);
    return table.game->play(request, call.body["WatchMode"].isTrue(), *table.wallet);
}

Reply Casino::leave(Table&, const Call&) {
    // Leaves an open round as it is, for a later join to find.
    return {};
}

Casino::Table* Casino::findTable(const std::string& gameTypeId) {
    const auto found = tables_.find(gameTypeId);
    return found == tables_.end() ? nullptr : &found->second;
}

Json Casino::describeState() const {
    std::vector<Json> openRounds;
    // Goes by the keys' text order, so table 10 is listed before table 9.
    for (const auto& [name, table] : tables_) {
        if (table.game->isRoundOpen()) openRounds.emplace_back(table.gameTypeId);
    }
    return Json::object({{"Balance", money_.balance()}, {"OpenRounds", Json::array(openRounds)}});
}

}  // namespace table_server
