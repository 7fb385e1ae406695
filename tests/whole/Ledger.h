#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "sandbox/server/Json.h"
#include "tests/support/TableServer.h"
#include "tests/whole/Controls.h"
#include "tests/whole/Journal.h"

namespace whole {

/// The server's side of the story, read off its requests and answers. It fails the test for a stake or a turn
/// that the player has not asked for, or that is played twice.
class Ledger {
public:
    struct Account {
        /// The cards or the spin of the latest round.
        table_server::JsonView round;
        /// The table's last answer was no error and arrived whole, so the player has no excuse not to know.
        bool isTold = false;
    };

    explicit Ledger(Journal& journal) : journal_(journal) {}

    /// The player has pressed a button that sends this.
    void allow(Move move) { allowed_.insert(move); }
    /// The player has gone, so nothing more may be sent for them.
    void allowNothing();
    /// A button of a dialog has been pressed, which may answer a regulation's question once.
    void allowAnswer() { ++answers_; }
    /// The host has been told that the player has logged out: until the next init no game message may come.
    void endSession();
    void beginSession() { isSessionOver_ = false; }

    void enter(const test::TableServer::Request& request);

    const Account& account(int game) { return accounts_[game]; }
    /// True once for a round, when its finish is the last thing that has moved the wallet.
    bool takeFinishedRound(int game) { return std::exchange(justFinished_, 0) == game; }
    /// Whether the answer to the latest finish told the balance, which the host must then have heard.
    bool isFinishBalanceTold() const { return isFinishBalanceTold_; }
    /// Money has come or gone without the library's knowledge.
    void changeWallet() { justFinished_ = 0; }
    /// The table has said, since the last requests were entered, that it could not use the state in an
    /// answer, which the server may have played. A join entered with them may have followed that answer, and
    /// is taken to have.
    void loseSight(int game);
    /// The requests that have arrived since the last batch follow.
    void beginBatch() { joinedInBatch_.clear(); }

    /// The wallet holds this now, as the server says outside its answers.
    void noteWallet(std::int64_t balance) { held_.insert(balance); }
    /// Fails the test for a balance that the wallet has never held.
    void auditBalanceTold(std::int64_t balance) const;
    /// The host has sent an init for this game, or heard that the game is up.
    void noteInit(int game) { inits_[game] = {}; }
    void noteInitialized(int game) { inits_[game].isHeard = true; }

private:
    void enterMove(Move move, const test::TableServer::Request& request, bool isTaken);
    /// Fails the run on a move sent while the table cannot know how its round stands: since a game message
    /// whose answer it could not use, and before a join has told it. The transport's own repeats of that
    /// message are no new move.
    void watchSight(const test::TableServer::Request& request);
    void enterBalance(const test::TableServer::Request& request);
    void auditTableUp(const test::TableServer::Request& request);

    Journal& journal_;
    std::map<int, Account> accounts_;
    std::multiset<Move> allowed_;
    /// The bodies that may come once more, and whether the server has played each already.
    std::multimap<std::string, bool> repeatable_;
    int justFinished_ = 0;

    // Regulations: a report names only actions that the player was offered and chose, or that the server
    // settled by itself.
    void enterRegulation(const test::TableServer::Request& request);
    void offer(const table_server::JsonView& records);
    void settle(const table_server::JsonView& updates);
    void checkReport(const table_server::JsonView& choices);
    void checkSession(const test::TableServer::Request& request);

    using Choice = std::pair<int, int>;
    /// Feature and action, each whole in the records of the latest regulation.
    std::set<Choice> offered_;
    std::set<Choice> settled_;
    std::set<std::string> reports_;
    int answers_ = 0;
    /// A regulation has been offered, and no report has come since.
    bool isRegulationOpen_ = false;
    bool isSessionOver_ = false;

    /// For each table that has lost sight of its round, the body of the message whose answer it could not
    /// use.
    std::map<int, std::string> unseen_;
    std::set<int> joinedInBatch_;

    bool isFinishBalanceTold_ = false;
    /// Every balance that the wallets have held, as the server's answers and its state tell.
    std::set<std::int64_t> held_ = {test::TableServer::kOpeningBalance};
    struct Init {
        /// The game has joined its table since the init.
        bool hasJoined = false;
        /// The host has heard "Initialized" since the init.
        bool isHeard = false;
    };
    /// For each game, how its last init has gone.
    std::map<int, Init> inits_;
};

}  // namespace whole
