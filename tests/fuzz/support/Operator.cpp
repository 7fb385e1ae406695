/*
 * Answers HTTP requests in the process, without a connection. The last part of the URL's path
 * names the endpoint; an answer queued for it goes first, and only without one do the
 * configuration service or a table reply. All tables draw on one wallet, so a balance carries over
 * from request to request and from game to game.
 */
#include "tests/fuzz/support/Operator.h"

#include "common/url/UrlArguments.h"
#include "network/thin_client/BindingNames.h"
#include "sandbox/server/blackjack/Table.h"
#include "sandbox/server/roulette/Roulette.h"

namespace fuzz {
namespace {

namespace binding = thin_client::binding;
using namespace http_communication;
using namespace table_server;

// The client's binding names and the operations they lead to. What stands before the "?" is the
// endpoint under which answers are queued, so a join and its anonymous twin share one queue.
constexpr std::pair<const char*, const char*> kEndpoints[] = {
    {binding::kConfiguration, "configurations"},
    {binding::kLogin, "login"},
    {binding::kJoin, "join?game=%GAME_TYPE_ID%"},
    {binding::kJoinAnonym, "join?game=%GAME_TYPE_ID%"},
    {binding::kMessage, "message?game=%GAME_TYPE_ID%"},
    {binding::kMessageAnonym, "message?game=%GAME_TYPE_ID%"},
    {binding::kLeave, "leave"},
    {"GAME_SERVER_FEATURE_STATUS", "featureStatus"},
    {"GAME_SERVER_CHECK_FEATURE_STATUS", "checkFeatureStatus"},
};

constexpr char kFixedLuck[] = R"({"Numbers": [7], "Shoe": "8H KS 8C 7D 9S 9D 9H 9C"})";

}  // namespace

// A string goes out as it is, without quotes, so an input can also send a body that is no JSON. In
// an object, {"GameState": {"a": 1}} becomes {"GameState": "{\"a\":1}"}, while a GameState that is
// already text stays unchanged.
std::string Operator::wireText(const json::Value& answer) {
    if (!answer.IsObject()) return textOf(answer);
    json::Document wire(rapidjson::kObjectType);
    for (const auto& [name, value] : json::members(answer)) {
        const bool travelsAsText = value.IsObject() && (name == "GameResponce" || name == "GameState");
        json::Value copy(value, wire.GetAllocator());
        if (travelsAsText) copy.SetString(textOf(value).c_str(), wire.GetAllocator());
        json::add(wire, wire, textOf(name), std::move(copy));
    }
    return textOf(wire);
}

Operator::Operator() {
    for (const auto& [name, operation] : kEndpoints) configuration_.addBinding(name, kBaseUrl, operation);
    addTable(20108, std::make_unique<Roulette>(Roulette::kSmallWheel));
    addTable(20112, std::make_unique<Roulette>(Roulette::kEuropeanWheel));
    addTable(20207, std::make_unique<blackjack::Table>(blackjack::SideBets::None));
    addTable(20216, std::make_unique<blackjack::Table>(blackjack::SideBets::Pairs));
}

void Operator::addTable(int gameTypeId, std::unique_ptr<Game> table) {
    // Must come before the move, which leaves table null. The key is text because the game arrives
    // as a URL argument.
    configuration_.setGameLogic(gameTypeId, table->gameLogic());
    tables_[std::to_string(gameTypeId)] = std::move(table);
}

void Operator::answerNext(const std::string& endpoint, const json::Value& answer) {
    // An int such as 404 becomes a status with an empty body. Anything else, even 2.5, is a body
    // with the OK status.
    queued_[endpoint].push_back(answer.IsInt() ? Answer{answer.GetInt()}
                                               : Answer{kStatusOk, wireText(answer)});
}

HttpNetworkResponse Operator::answer(const HttpNetworkRequest& request) {
    Answer answer = takeAnswer(request.url, request.body);
    HttpNetworkResponse response;
    // The request's id and sender are handed back, so that the answer can be matched to its
    // request. The userData must be set.
    response.requestId = request.userData->requestId;
    response.responseCode = answer.status;
    response.data = std::move(answer.body);
    response.appId = request.senderId;
    response.appName = request.senderName;
    return response;
}

Operator::Answer Operator::takeAnswer(const std::string& url, const std::string& body) {
    const std::string path = url.substr(0, url.find('?'));
    const std::string endpoint = path.substr(path.rfind('/') + 1);
    if (std::deque<Answer>& queue = queued_[endpoint]; !queue.empty()) {
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
    const std::string game = common::UrlArguments::getArgument(url, "game");
    return {kStatusOk, answerByRules(endpoint, game, JsonView::parse(body)).text()};
}

Json Operator::answerByRules(const std::string& endpoint, const std::string& game, const JsonView& request) {
    if (endpoint == "configurations") return configuration_.answer(request);
    if (endpoint == "login") return Json::object({{"PlayerId", 1}, {"PlayerToken", "token"}});
    // Also answers endpoints that carry no game, such as "leave".
    if (!tables_.contains(game)) return Json::object({});

    Game& table = *tables_.at(game);
    // Set anew before every join and play, so that the luck does not depend on how many requests
    // came before.
    table.control(JsonView::parse(kFixedLuck));
    Reply reply = endpoint == "join" ? table.join(wallet_)
                                     : table.play(request["Request"], request["WatchMode"].isTrue(), wallet_);
    // Read after the table has acted, so the balance includes this request's bets and wins.
    return std::move(reply).with("Balance", wallet_.balance()).toJson();
}

}  // namespace fuzz
