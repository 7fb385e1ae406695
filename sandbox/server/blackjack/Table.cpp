/*
 * Turns a client's messages into steps of one round and moves the money between wallet and round.
 * Each stake is debited before the round changes, and settle() then credits what the round has
 * newly won. A finished round is kept until the client closes it, which blocks the next deal and
 * lets join() show the result again.
 */
#include "sandbox/server/blackjack/Table.h"

#include <algorithm>
#include <sstream>

namespace table_server::blackjack {
namespace {

enum Code { kDeal = 10001, kTurn = 10002, kFinishRound = 10003 };

constexpr Money kMinBet = 100;
constexpr Money kMaxBet = 50'000;
constexpr Money kMinSideBet = 50;
constexpr Money kMaxSideBet = 5'000;
constexpr Money kChips[] = {50, 100, 500, 2'500, 10'000};
constexpr int kDefaultChip = 2;
constexpr int kFirstRoundId = 7'100'000;

Reply insufficientFunds() {
    return Reply::error(Error::InsufficientFunds, "The balance does not cover the stake.");
}

}  // namespace

Json Table::gameLogic() const {
    const Json dealer = Json::object({{"PeeksBJ", true}});
    return Json::object({{"DecksCount", Shoe::kDecks}, {"GameLogic", Json::object({{"Dealer", dealer}})}});
}

Reply Table::join(Wallet&) {
    const Json limits = Json::object({
        {"MinBet", kMinBet},
        {"MaxBet", kMaxBet},
        {"MinSideBet", minSideBet()},
        {"MaxSideBet", maxSideBet()},
        {"DefaultBetIndex", kDefaultChip},
        {"BetsArray", Json::array(kChips, [](Money chip) { return chip; })},
    });
    Reply reply = Reply().with("Limits", limits);
    if (!round_) return reply;
    // The state travels as JSON text inside a string, not as a nested object. A round that is over
    // but not yet closed is included too.
    const Json state = Json::object({{"DisconnectionData", round_->toJson()}});
    return withRoundIds(std::move(reply).with("GameState", state.text()));
}

Reply Table::play(const JsonView& request, bool, Wallet& wallet) {
    const std::vector<JsonView> stakes = request["Stakes"].elements();
    const auto code = request["Code"].integer();
    // A deal with no stake, or with more than one, falls through to the error below, as does a
    // message without a code.
    if (code == kDeal && stakes.size() == 1) return deal(stakes[0], wallet);
    if (code == kTurn) return turn(request["Action"], wallet);
    if (code == kFinishRound) return finishRound();
    return Reply::error(Error::BadRequest, "This is no blackjack message.");
}

bool Table::control(const JsonView& order) {
    Cards cards;
    // A missing shoe reads as "?", which is no card, so the order is refused. All codes are parsed
    // before anything is stored, and a bad one leaves the table unchanged.
    std::istringstream codes(order["Shoe"].string().value_or("?"));
    for (std::string code; codes >> code;) {
        const auto card = Card::parse(code);
        if (!card) return false;
        cards.push_back(*card);
    }
    shoe_.stack(cards);
    // An open round keeps the split rule that it was dealt with, but draws the newly stacked
    // cards, since it shares the shoe.
    splitDeal_ = order["SplitDealsAtOnce"].isTrue() ? SplitDeal::AtOnce : SplitDeal::WhenPlayed;
    return true;
}

Reply Table::deal(const JsonView& stake, Wallet& wallet) {
    if (round_) return Reply::error(Error::WrongState, "The last round is still open.");
    const Stakes stakes{
        .main = stake["Amount"].integer().value_or(0),
        .dealersPair = stake["SideStakes"]["1"].integer().value_or(0),
        .playersPair = stake["SideStakes"]["2"].integer().value_or(0),
    };
    // Comes before the debit, so that negative amounts never reach the sum. A missing main stake
    // counts as 0 and is refused; a missing side stake just means no side bet.
    if (!isWithinLimits(stakes)) return Reply::error(Error::OutsideLimits, "A stake is outside the limits.");
    if (!wallet.debit(stakes.sum())) return insufficientFunds();

    ++roundsDealt_;
    shoe_.shuffle();
    // The round refers to shoe_, so the table must not move while it holds one. A dealt blackjack
    // can end the round right here, and settle(0) then pays it in full.
    round_.emplace(shoe_, stakes, splitDeal_);
    return settle(0, wallet);
}

Reply Table::turn(const JsonView& action, Wallet& wallet) {
    // No round and a finished round both offer nothing, so either way the action is refused before
    // round_ is used.
    const std::vector<Action> offered = round_ ? round_->offeredActions() : std::vector<Action>();
    const auto chosen = std::ranges::find_if(
        offered, [&](Action candidate) { return action.integer() == static_cast<int>(candidate); });
    if (chosen == offered.end()) return Reply::error(Error::WrongState, "That action is not on offer.");
    if (!wallet.debit(round_->costOf(*chosen))) return insufficientFunds();

    // Must be read before play(). If a side bet paid 700 at the deal and the total is now 900,
    // only 200 is credited.
    const Money paidBefore = round_->winnings();
    round_->play(*chosen);
    return settle(paidBefore, wallet);
}

Reply Table::finishRound() {
    // Finishing twice is harmless, so a client whose answer got lost can ask again.
    if (round_ && !round_->isOver()) return Reply::error(Error::WrongState, "A hand is still in play.");
    round_.reset();
    return withRoundIds(Reply::game(Json::object({})));
}

Reply Table::settle(Money paidBefore, Wallet& wallet) const {
    wallet.credit(round_->winnings() - paidBefore);
    return withRoundIds(Reply::game(Json::object({{"GameState", round_->toJson()}})));
}

Reply Table::withRoundIds(Reply reply) const {
    // The count rises at each deal, so the first round is 7100001 and keeps that number until the
    // next deal.
    return std::move(reply).with("ProviderGameId", std::to_string(kFirstRoundId + roundsDealt_));
}

bool Table::isWithinLimits(const Stakes& stakes) const {
    const auto isSideBet = [this](Money bet) {
        // Without side bets both limits are 0, which leaves 0 as the one accepted amount.
        return bet == 0 || (bet >= minSideBet() && bet <= maxSideBet());
    };
    return stakes.main >= kMinBet && stakes.main <= kMaxBet && isSideBet(stakes.dealersPair) &&
           isSideBet(stakes.playersPair);
}

Money Table::minSideBet() const {
    return sideBets_ == SideBets::Pairs ? kMinSideBet : 0;
}

Money Table::maxSideBet() const {
    return sideBets_ == SideBets::Pairs ? kMaxSideBet : 0;
}

}  // namespace table_server::blackjack
