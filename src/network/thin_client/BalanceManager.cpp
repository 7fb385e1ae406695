/*
 * Works out the one figure the player sees. Every change to the bets or the session ends in
 * update(), which publishes only if the result differs from the last one published.
 */
#include "network/thin_client/BalanceManager.h"

#include "contract/ICore.h"

namespace thin_client {

void BalanceManager::setActualBalance(std::int64_t balance) {
    actualBalance_ = balance;
    if (!sessionBalance_) update();
}

void BalanceManager::startSession() {
    sessionBalance_ = actualBalance_.value_or(0);
    bets_ = 0;
    update();
}

void BalanceManager::endSession() {
    sessionBalance_.reset();
    bets_ = 0;
    update();
}

void BalanceManager::updateImmediately() {
    if (!sessionBalance_) return;
    sessionBalance_ = actualBalance_.value_or(0);
    update();
}

void BalanceManager::addBet(std::int64_t amount) {
    bets_ += amount;
    update();
}

void BalanceManager::update() {
    if (!actualBalance_) return;
    const std::int64_t balance = sessionBalance_.value_or(*actualBalance_);
    // Bets above the balance show as zero: with a balance of 500, bets of 200 give 300 and bets of
    // 700 give 0.
    const std::int64_t shown = balance > bets_ ? balance - bets_ : 0;
    if (shown != publishedBalance_) publishBalance(shown);
}

void BalanceManager::publishBalance(std::int64_t shown) {
    publishedBalance_ = shown;
    core_.publish<BalanceStateChanged>(shown, gameMode_);
}

}  // namespace thin_client
