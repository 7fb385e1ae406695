#include "tests/whole/Ledger.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace whole {
namespace {

using table_server::JsonView;
using Request = test::TableServer::Request;

constexpr int kFirstServerError = 500;
constexpr int kOk = 200;

Move moveOf(const Request& request) {
    enum Code { kSpin = 1001, kFinishSpin = 1002, kDeal = 10001, kFinishRound = 10003 };
    const JsonView message = JsonView::parse(request.body)["Request"];
    const auto code = message["Code"].integer();
    if (code == kSpin || code == kDeal) return Move::Stake;
    if (code == kFinishSpin || code == kFinishRound) return Move::Finish;
    const auto turn = static_cast<Move>(message["Action"].integer().value_or(0));
    return turn == Move::EvenMoney ? Move::Insure : turn;  // one button sends both
}

int gameOf(const Request& request) {
    return std::stoi(request.target.substr(request.target.find('=') + 1));
}

/// The faults whose answer never reaches the player whole, though the server has carried the request out.
bool losesAnswer(const Request& request) {
    return request.fault == "cutOff" || request.fault == "fail" || request.fault == "drop";
}

/// A stake whose answer was lost goes again, and so does any move that a regulation held back. A turn that
/// may have reached the server does not: the game sits down again to learn how it went.
bool isSentAgain(Move move, const Request& request) {
    if (JsonView::parse(request.answer)["StatusInfo"].exists()) return true;
    return move == Move::Stake && (losesAnswer(request) || request.status >= kFirstServerError);
}

/// What the request was for, as the counts of faults name it.
std::string kindOf(const Request& request) {
    if (request.endpoint != "message") return request.endpoint;
    const Move move = moveOf(request);
    return move == Move::Stake ? "stake" : move == Move::Finish ? "finish" : "turn";
}

/// The open round that a join answer brings back, if any.
JsonView restoredIn(const JsonView& answer) {
    return JsonView::parse(answer["GameState"].string().value_or(""))["DisconnectionData"];
}

JsonView roundIn(const JsonView& answer) {
    const JsonView response = JsonView::parse(answer["GameResponce"].string().value_or(""));
    return response["GameState"].exists() ? response["GameState"] : response;
}

}  // namespace

void Ledger::allowNothing() {
    allowed_.clear();
    repeatable_.clear();
}

// What the player pressed before may still be on its way out of the library; anything held or repeated is
// not.
void Ledger::endSession() {
    repeatable_.clear();
    isSessionOver_ = true;
}

void Ledger::checkSession(const Request& request) {
    if (!isSessionOver_ || request.endpoint != "message") return;
    EXPECT_TRUE(allowed_.contains(moveOf(request)))
        << "sent for a player who has logged out, who had not asked for it: " << request.body;
}

void Ledger::enter(const Request& request) {
    enterRegulation(request);
    checkSession(request);
    const JsonView answer = JsonView::parse(request.answer);
    const bool isGameMessage = request.endpoint == "message";
    journal_.remark(fmt::format("    server: {} {:.90} -> {} {} error {}", request.target.substr(0, 20),
                                isGameMessage ? request.body : "", request.fault, request.status,
                                answer["Error"].integer().value_or(0)));
    if (!request.fault.empty()) journal_.count("answers spoiled: " + request.fault);
    if (request.fault == "fail") journal_.count(fmt::format("answers spoiled: fail {}", request.status));
    if (request.fault == "alter" || request.fault == "twice")
        journal_.count(fmt::format("answers spoiled: {} at {}", request.fault, kindOf(request)));
    if (request.fault == "fail" || request.fault == "drop")
        journal_.count(fmt::format("answers spoiled after acting, at {}", kindOf(request)));
    enterBalance(request);
    if (!isGameMessage && request.endpoint != "join") return;
    watchSight(request);
    if (const auto init = inits_.find(gameOf(request)); !isGameMessage && init != inits_.end())
        init->second.hasJoined = true;

    const bool isTaken =
        request.fault != "replace" && request.fault != "endless" && !answer["Error"].exists();
    Account& account = accounts_[gameOf(request)];
    account.isTold = isTaken && !losesAnswer(request);
    // A join tells how the round stands, so nothing from before it may be sent again.
    if (!isGameMessage) {
        if (const JsonView restored = restoredIn(answer); isTaken && restored.exists())
            account.round = restored;
        return repeatable_.clear();
    }

    const Move move = moveOf(request);
    if (move == Move::Stake) auditTableUp(request);
    if (move != Move::Finish) enterMove(move, request, isTaken);
    if (!isTaken) return;
    if (move != Move::Finish) account.round = roundIn(answer);
    justFinished_ = move == Move::Finish ? gameOf(request) : 0;
    if (move == Move::Finish) isFinishBalanceTold_ = answer["Balance"].integer().value_or(-1) >= 0;
}

// An altered answer tells no balance that the wallet held: its own was taken away, or made unreadable.
void Ledger::enterBalance(const Request& request) {
    if (request.fault == "alter") return;
    if (const auto balance = JsonView::parse(request.answer)["Balance"].integer()) held_.insert(*balance);
}

void Ledger::auditBalanceTold(std::int64_t balance) const {
    EXPECT_TRUE(held_.contains(balance))
        << "the host is told a balance of " << balance << ", which the wallet has never held";
}

// A stake that follows the join after an init must come after the host has heard that the game is up. One
// that was sent before the init reaches the server before that join.
void Ledger::auditTableUp(const Request& request) {
    const auto init = inits_.find(gameOf(request));
    if (init != inits_.end() && init->second.hasJoined) {
        EXPECT_TRUE(init->second.isHeard) << "a stake for a table that never told the host it is up";
    }
}

void Ledger::loseSight(int game) {
    accounts_[game].isTold = false;
    if (!joinedInBatch_.contains(game)) unseen_.try_emplace(game, "an answer whose state it could not use");
}

void Ledger::watchSight(const Request& request) {
    const int game = gameOf(request);
    const JsonView answer = JsonView::parse(request.answer);
    const bool isWhole = request.status == kOk && answer.exists() && !losesAnswer(request);
    const bool isRefused = answer["Error"].exists();
    if (request.endpoint == "join") {
        if (isWhole && !isRefused) {
            unseen_.erase(game);
            joinedInBatch_.insert(game);
        }
        return;
    }
    const auto unseen = unseen_.find(game);
    const bool isRepeat = unseen != unseen_.end() && unseen->second == request.body;
    EXPECT_TRUE(unseen == unseen_.end() || isRepeat)
        << "a move on a round that the table has not seen since " << unseen->second << ": " << request.body;
    // Only a message that the server has carried out can have moved the round unseen.
    const bool isCarriedOut = request.fault != "replace" && request.fault != "endless" && !isRefused;
    if (!isWhole && isCarriedOut) {
        unseen_[game] = request.body;
    } else if (isRepeat && !isRefused) {
        unseen_.erase(game);
    }
}

void Ledger::enterMove(Move move, const Request& request, bool isTaken) {
    const bool isAskedFor = allowed_.contains(move);
    const auto repeat = isAskedFor ? decltype(repeatable_)::node_type() : repeatable_.extract(request.body);
    const bool wasPlayed = repeat && repeat.mapped();
    EXPECT_TRUE(isAskedFor || repeat) << "nobody asked for " << request.body;
    if (isAskedFor) allowed_.erase(allowed_.find(move));

    EXPECT_FALSE(isTaken && wasPlayed) << "played twice: " << request.body;
    // Whatever else was pressed meanwhile was meant for the table as it stood before.
    if (isTaken) allowed_.clear();
    if (isSentAgain(move, request)) repeatable_.emplace(request.body, wasPlayed || isTaken);
}

}  // namespace whole
