#pragma once

#include <vector>

#include "bj_app/game/Hands.h"

namespace bj_app {

/// What is bet and what lies on the table. The controller writes it from the server's states, the betting
/// panel adds chips to it, and the view reads it.
struct RoundRecord {
    /// What the lobby bar shows: everything at stake in the round, or else what waits to be dealt.
    Money getTotalBet() const {
        return totalStake != 0 ? totalStake : dealStake + dealersPairStake + playersPairStake;
    }

    // The stakes outlast their round, for a rebet.
    Money dealStake = 0;
    Money playersPairStake = 0;
    Money dealersPairStake = 0;

    Money totalStake = 0;
    /// Of the hands, without the side bets.
    Money totalPayout = 0;
    Money playersPairPayout = 0;
    Money dealersPairPayout = 0;
    Money sideStakesPayout = 0;
    Money totalWinAmount = 0;

    bool inGame = false;
    bool gameFinished = true;
    std::vector<GameHand> hands;
    DealerHand dealerHand;
};

}  // namespace bj_app
