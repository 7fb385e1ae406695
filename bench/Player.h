#pragma once

#include <functional>
#include <string>
#include <utility>

#include "bench/Tables.h"
#include "tests/support/Stage.h"
#include "tests/support/TableServer.h"

namespace bench {

/// Asks the running library for a table, as a host does, and offers all four.
void sendInit(const Table& table, const std::string& serverUrl);

/// The whole library in this process, against a table server, played by touches. Game time stands still
/// while an answer is awaited. When something that the player waits for does not come, the process ends
/// with a failure.
class Player {
public:
    /// Starts at the first table, waiting for bets.
    Player();
    ~Player();

    test::TableServer& server() { return server_; }
    /// Frames are not drawn. This leaves them to `runFrame`, which may; an empty one ends that.
    void runFramesBy(std::function<void()> runFrame) { runFrame_ = std::move(runFrame); }

    /// Changes tables by the lobby's bar.
    void sitAt(const Table& table);
    void placeOneBet();
    /// Bets on every spot, and has the server make the most of the round.
    void prepareBusyRound();
    /// Plays the bets, up to the result.
    void playRound();
    /// Takes the choices of a round that has begun, up to the result.
    void finishRound();
    void clearTable();

    /// Waits for the control, presses it for a frame and lets go. No frame follows.
    void tap(const std::string& control);
    void wait(float seconds);
    /// Ends with the frame that takes the last answer in.
    void awaitAnswers();

private:
    void runFrame();
    /// The first of them that is shown, once one is.
    std::string waitForAny(const Table::Controls& controls);

    test::TableServer server_;
    test::Stage stage_;
    const Table* table_ = &tables().front();
    std::function<void()> runFrame_;
};

}  // namespace bench
