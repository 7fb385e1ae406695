/*
 * Judges the raw JSON of a state alongside the entity read from it. The JSON is needed because the
 * entity hides a bad value behind a default. The entity serves to tell whether the current hand is
 * still in progress, which decides if payouts are required. From there the check goes through the
 * dealer and each hand of the first slot, down to single cards and numbers.
 */
#include "bj_app/protocol/WholeState.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "bj_app/protocol/GameState.h"

namespace bj_app {
namespace {

namespace json = common::json;
using json::Value;

constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "CDHS";
constexpr std::string_view kHoleCard = "XX";
constexpr int kNone = -1;
// The highest status accepted; one numbered above it would make the whole state fail.
constexpr auto kLastStatus = static_cast<int>(HandStatusType::OtherWin);

bool isAmong(char letter, std::string_view letters) {
    // Case does not matter, so "td" passes like "TD". The cast to unsigned char is needed because
    // `toupper` is undefined for other negative values.
    return letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) !=
           std::string_view::npos;
}

bool isCard(const Value& code, bool mayBeHidden) {
    const auto text = json::as<std::string>(code);
    if (!text || text->size() != 2) return false;
    // Only the dealer's cards are checked with `mayBeHidden`, so "XX" in a player's hand makes the
    // state fail.
    if (mayBeHidden && isAmong((*text)[0], kHoleCard) && isAmong((*text)[1], kHoleCard)) return true;
    return isAmong((*text)[0], kRanks) && isAmong((*text)[1], kSuits);
}

/// Absent, or an array of card codes.
bool areCards(const Value& owner, bool mayBeHidden) {
    const Value* cards = json::find(owner, "HandCards");
    if (!cards) return true;
    const auto codes = json::elements(*cards);
    // An empty array passes, as a missing one does.
    return cards->IsArray() &&
           std::ranges::all_of(codes, [&](const Value& code) { return isCard(code, mayBeHidden); });
}

/// Absent, or a 32-bit integer from `lowest` to `highest`.
bool isNumber(const Value& owner, std::string_view name, int lowest, int highest = INT32_MAX) {
    // A missing member passes, but one that is present and unreadable fails: the entity would show
    // its default in its place.
    const Value* member = json::find(owner, name);
    if (!member) return true;
    const auto number = json::as<int>(*member);
    return number && *number >= lowest && *number <= highest;
}

bool isArrayOfObjects(const Value* member) {
    return member && member->IsArray() && std::ranges::all_of(json::elements(*member), &Value::IsObject);
}

/// A side bet's result, as the server settles it.
bool isSideStake(const Value* side) {
    if (!side) return true;
    const Value* finished = json::find(*side, "Finished");
    return side->IsObject() && (!finished || finished->IsBool()) && isNumber(*side, "Amount", 0) &&
           isNumber(*side, "Payout", 0);
}

bool isHand(const Value& hand, bool isSettled) {
    const Value* sides = json::find(hand, "SideStakes");
    const bool areSidesWhole = !sides || (sides->IsObject() && isSideStake(json::find(*sides, "1")) &&
                                          isSideStake(json::find(*sides, "2")));
    // A lost hand pays nothing back, so that alone may go without its payout.
    const bool isLost = json::get<int>(hand, "HandStatus") == static_cast<int>(HandStatusType::Lost);
    // A missing payout counts as -1 here. In a settled round a win without a payout therefore
    // fails, while a payout of 0 passes.
    const bool isPaid = !isSettled || isLost || json::get<int>(hand, "HandPayout").value_or(kNone) >= 0;
    // Insurance and payout may be -1, which `HandState` uses for no amount; any integer will do as
    // an id.
    return isNumber(hand, "HandId", INT32_MIN) && isNumber(hand, "HandStake", 0) &&
           isNumber(hand, "HandInsurance", kNone) && isNumber(hand, "HandPayout", kNone) &&
           isNumber(hand, "CardsSum", 0) && isNumber(hand, "HandStatus", 0, kLastStatus) &&
           areCards(hand, false) && areSidesWhole && isPaid;
}

bool isCurrentHandInProgress(const GameState& state) {
    const int index = getCurrentHandIndex(state);
    // The index is tested first, as it is -1 when there are no hands.
    return index >= 0 && state.hands()[index].handStatus == HandStatusType::InProgress;
}

}  // namespace

bool isWholeState(const Value& state, const GameState& read) {
    const Value* slots = json::find(state, "Slots");
    // Missing slots or hands are let through here, because `GameState::isPlayable` then finds no
    // hands and the caller refuses the state on that ground.
    if (!slots) return true;
    if (!isArrayOfObjects(slots) || slots->Empty()) return false;
    // Only the first slot is looked into, in step with `GameState::hands()`.
    const Value* hands = json::find((*slots)[0], "Hands");
    if (!hands) return true;
    if (!isArrayOfObjects(hands)) return false;

    const Value* dealer = json::find(state, "Dealer");
    const bool isDealerWhole =
        !dealer || (dealer->IsObject() && isNumber(*dealer, "CardsSum", 0) && areCards(*dealer, true));
    // A round that is over shows what each hand has won.
    const bool isSettled = !isCurrentHandInProgress(read);
    // This goes over the hands as sent, so a repeated id that `SlotsState` drops must still be
    // whole.
    return isDealerWhole && std::ranges::all_of(json::elements(*hands),
                                                [&](const Value& hand) { return isHand(hand, isSettled); });
}

}  // namespace bj_app
