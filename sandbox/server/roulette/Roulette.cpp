/*
 * Plays a round in two messages: the start checks the bets, debits their total and draws a number,
 * and the finish credits what was won. In between, the round lives in spin_, whose presence
 * decides whether play accepts a new start and whether join sends the round again. Wins are worked
 * out at the draw and stored with the bets, so the finish only adds them up.
 */
#include "sandbox/server/roulette/Roulette.h"

#include <algorithm>
#include <array>
#include <limits>

namespace table_server {
namespace {

constexpr int kStartRound = 1001;
constexpr int kFinishRound = 1002;
constexpr int kRoundInProgress = 1;

constexpr Money kMinStake = 100;
constexpr Money kMaxStake = 50'000;
constexpr std::array kChips{50, 100, 500, 2'500, 10'000};
// An index, not an amount: counted from 0 it picks the chip of 100, which equals kMinStake.
constexpr int kDefaultChip = 1;

Json describeLimits() {
    return Json::object({{"MinBet", kMinStake},
                         {"MaxBet", kMaxStake},
                         {"MinSideBet", 0},
                         {"MaxSideBet", 0},
                         {"DefaultBetIndex", kDefaultChip},
                         {"BetsArray", Json::array(kChips, std::identity())}});
}

}  // namespace

Roulette::Roulette(int highest) : highest_(highest), layout_(makeBetLayout(highest)) {}

Json Roulette::gameLogic() const {
    Json::Members bets;
    for (const auto& [name, numbers] : layout_)
        bets.emplace_back(name, Json::array(numbers, std::identity()));
    return Json::object(
        {{"BaseMultiplier", highest_}, {"EnableHotColdNumbers", false}, {"Bets", Json::object(bets)}});
}

// GameState goes out as JSON text inside the reply. With no open round it is the text of an empty
// object.
Reply Roulette::join(Wallet&) {
    Json::Members state;
    if (spin_) state.emplace_back("DisconnectionData", describeSpin());
    return Reply().with("Limits", describeLimits()).with("GameState", Json::object(state).text());
}

Reply Roulette::play(const JsonView& request, bool watchMode, Wallet& wallet) {
    const auto code = request["Code"].integer();
    // The finish is tested before the open round, so it is accepted in either state. A request
    // without a code matches neither constant and ends as a bad request.
    if (code == kFinishRound) return finish(wallet);
    if (code != kStartRound) return Reply::error(Error::BadRequest, "Roulette has no such message.");
    if (spin_) return Reply::error(Error::WrongState, "The last spin is not finished.");
    // Watching spins with no bets, so nothing is debited and the finish adds up an empty list to
    // 0.
    return watchMode ? spin({}) : stake(request["Bets"], wallet);
}

bool Roulette::control(const JsonView& order) {
    std::deque<int> numbers;
    for (const JsonView& element : order["Numbers"].elements()) {
        // A value that is not an integer becomes -1 and fails the range test. The queue is
        // replaced only after the loop, so a refused order leaves the earlier numbers in place.
        const auto number = element.integer().value_or(-1);
        if (number < 0 || number > highest_) return false;
        numbers.push_back(static_cast<int>(number));
    }
    fixedNumbers_ = numbers;
    return !numbers.empty();
}

Reply Roulette::stake(const JsonView& offered, Wallet& wallet) {
    std::optional<Bets> bets = readBets(offered);
    if (!bets) return Reply::error(Error::BadRequest, "The table has no such bet.");
    const Money total = sum(*bets, &Bet::stake);
    // The limits hold for the sum of the bets: two of 50 pass together. An offer without bets adds
    // up to 0 and is refused here, not by readBets.
    if (total < kMinStake || total > kMaxStake) {
        return Reply::error(Error::OutsideLimits, "The stake is outside the table's limits.");
    }
    // The debit is the last check, so no refusal has to give money back.
    if (!wallet.debit(total)) return Reply::error(Error::InsufficientFunds, "The balance is too low.");
    return spin(std::move(*bets));
}

Reply Roulette::spin(Bets bets) {
    const int number = drawNumber();
    for (Bet& bet : bets) bet.win = winOf(bet, number);
    // describeSpin reads spin_, so the round must be stored before the reply is built.
    spin_ = Spin{number, std::move(bets)};
    return Reply::game(describeSpin());
}

Reply Roulette::finish(Wallet& wallet) {
    // Finishing twice is harmless, so a client whose answer got lost can ask again, and learns the balance.
    if (spin_) wallet.credit(sum(spin_->bets, &Bet::win));
    spin_.reset();
    return Reply::game(Json::object({}));
}

std::optional<Roulette::Bets> Roulette::readBets(const JsonView& offered) const {
    Bets bets;
    for (const auto& [name, amount] : offered.members()) {
        const Money stake = amount.integer().value_or(0);
        // One bad entry refuses the whole offer. A missing amount counts as 0 and is refused with
        // it.
        if (!layout_.contains(name) || stake <= 0 || stake > std::numeric_limits<int>::max()) return {};
        bets.push_back({name, stake});
    }
    return bets;
}

int Roulette::drawNumber() {
    // Both ends are included, so a wheel up to 36 has 37 equally likely results. Fixed numbers go
    // first, in the order given, each used once.
    if (fixedNumbers_.empty()) return std::uniform_int_distribution(0, highest_)(random_);
    const int number = fixedNumbers_.front();
    fixedNumbers_.pop_front();
    return number;
}

Money Roulette::winOf(const Bet& bet, int number) const {
    const std::vector<int>& covered = layout_.at(bet.name);
    const bool wins = std::ranges::find(covered, number) != covered.end();
    // Multiplying before dividing keeps the fraction: 50 on a bet covering 24 numbers of 36 gives
    // 50 * 36 / 24 = 75, where 36 / 24 alone would round down to 1. An empty list never wins, so
    // it never divides.
    return wins ? bet.stake * highest_ / std::ssize(covered) : 0;
}

// Needs a spin in spin_; join tests for one and spin has just stored it.
Json Roulette::describeSpin() const {
    const auto describeBet = [](const Bet& bet) {
        return Json::object({{"Name", bet.name}, {"Value", bet.stake}, {"WinAmount", bet.win}});
    };
    return Json::object({{"Mode", 0},
                         {"GameStatus", kRoundInProgress},
                         {"RoundStarted", true},
                         {"Sector", spin_->number},
                         {"RoundBet", sum(spin_->bets, &Bet::stake)},
                         {"RoundWin", sum(spin_->bets, &Bet::win)},
                         {"Bets", Json::array(spin_->bets, describeBet)}});
}

Money Roulette::sum(const Bets& bets, Money Bet::*amount) {
    Money total = 0;
    for (const Bet& bet : bets) total += bet.*amount;
    return total;
}

}  // namespace table_server
