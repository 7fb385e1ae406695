/*
 * Reads and writes the table's state, and works out whose turn it is and what the player can be
 * asked. Reading goes from the top down: the game reads its dealer and slots, a slot its hands, a
 * hand its cards and side bets. A member that cannot be read keeps its default, and the returned
 * flag says only that the value was an object, so completeness is judged elsewhere, by
 * `isWholeState`. The questions about turns all go through `hands()`, which looks at the first
 * slot alone.
 */
#include "bj_app/protocol/GameState.h"

#include <algorithm>

#include "bj_app/protocol/EntityJson.h"

namespace bj_app {

bool DealerState::deserialize(const json::Value& value) {
    json::read(value, "CardsSum", cardsSum);
    readList(value, "HandCards", handCards);
    return value.IsObject();
}

bool DealerState::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    write(document, value, "CardsSum", cardsSum);
    write(document, value, "HandCards", handCards);
    return true;
}

bool HandState::deserialize(const json::Value& value) {
    json::read(value, "HandId", handId);
    json::read(value, "HandStake", handStake);
    json::read(value, "HandInsurance", handInsurance);
    json::read(value, "HandPayout", handPayout);
    json::read(value, "CardsSum", cardsSum);
    // The number is cast without a look at its range; `isWholeState` checks that on the JSON
    // itself.
    if (const auto status = json::get<int>(value, "HandStatus")) handStatus = HandStatusType{*status};
    readList(value, "HandCards", handCards);
    readList(value, "ActionsDone", actionsDone);
    readList(value, "SplitHistory", splitHistory);
    readEntity(value, "SideStakes", sideStakes);
    return value.IsObject();
}

bool HandState::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    write(document, value, "HandId", handId);
    write(document, value, "HandStake", handStake);
    // An amount of -1 (`kNoAmount`) means none was given and is left out, whereas 0 is a real
    // amount and is written.
    if (handInsurance >= 0) write(document, value, "HandInsurance", handInsurance);
    if (handPayout >= 0) write(document, value, "HandPayout", handPayout);
    write(document, value, "CardsSum", cardsSum);
    write(document, value, "HandStatus", handStatus);
    if (!handCards.empty()) write(document, value, "HandCards", handCards);
    if (!actionsDone.empty()) write(document, value, "ActionsDone", actionsDone);
    if (!splitHistory.empty()) write(document, value, "SplitHistory", splitHistory);
    write(document, value, "SideStakes", sideStakes);
    return true;
}

bool SlotsState::deserialize(const json::Value& value) {
    json::read(value, "SlotId", slotId);
    readList(value, "Hands", hands);
    // `std::unique` drops only neighbours, so equal ids must be brought together first. The sort
    // is stable, so of two hands with one id the earlier in the list survives: ids 2, 1, 2 become
    // 1, 2 with the first of the 2s.
    std::ranges::stable_sort(hands, {}, &HandState::handId);
    const auto haveSameId = [](const HandState& a, const HandState& b) { return a.handId == b.handId; };
    hands.erase(std::unique(hands.begin(), hands.end(), haveSameId), hands.end());
    return value.IsObject();
}

bool SlotsState::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    write(document, value, "SlotId", slotId);
    write(document, value, "Hands", hands);
    return true;
}

// `stateType` and `state` are not taken from the JSON; the response that owns the state sets them.
bool GameState::deserialize(const json::Value& value) {
    json::read(value, "CurrentSlot", currentSlot);
    json::read(value, "CurrentHand", currentHand);
    readList(value, "CurrentActions", currentActions);
    readEntity(value, "Dealer", dealer);
    readList(value, "Slots", slots);
    return value.IsObject();
}

bool GameState::serialize(json::Document& document, json::Value& value) const {
    if (!isWritable(document, value)) return false;
    write(document, value, "CurrentSlot", currentSlot);
    write(document, value, "CurrentHand", currentHand);
    write(document, value, "CurrentActions", currentActions);
    write(document, value, "Dealer", dealer);
    write(document, value, "Slots", slots);
    return true;
}

std::span<const HandState> GameState::hands() const {
    // `front()` needs a slot to exist. The span looks into this state's own vector, so it must not
    // outlive the state or a change to `slots`.
    if (slots.empty()) return {};
    return slots.front().hands;
}

bool GameState::isPlayable() const {
    // This has to come before the indexing below, because without hands `getCurrentHandIndex`
    // gives -1.
    if (hands().empty()) return false;
    const Offer offer(currentActions);
    // A hand in progress with only `TakeInsurance` on offer passes; with an empty list it fails. A
    // hand that is done passes whatever is offered.
    return hands()[getCurrentHandIndex(*this)].handStatus != HandStatusType::InProgress ||
           offer.hasDecision() || offer.insuranceQuestion;
}

int getCurrentHandIndex(const GameState& state) {
    const auto hands = state.hands();
    const int count = static_cast<int>(hands.size());
    if (count == 0) return -1;
    // The count from 1 becomes an index: with three hands, 3 gives 2. A 0 is also accepted and
    // gives the first hand, while -1 or 4 falls through to the search.
    if (state.currentHand >= 0 && state.currentHand <= count) return std::max(state.currentHand - 1, 0);
    const auto inProgress = std::ranges::find(hands, HandStatusType::InProgress, &HandState::handStatus);
    // When no hand is in progress the search stops at the end, which is one past the last index:
    // with three hands, 3 is cut to 2.
    return std::min(static_cast<int>(inProgress - hands.begin()), count - 1);
}

Offer::Offer(const std::vector<ActionType>& actions) {
    const auto holds = [&](ActionType action) { return std::ranges::find(actions, action) != actions.end(); };
    hit = holds(ActionType::Hit);
    stand = holds(ActionType::Stand);
    doubleDown = holds(ActionType::Double);
    split = holds(ActionType::Split);
    evenMoney = holds(ActionType::EvenMoney);
    // An offer of even money alone also counts as the insurance question, so `isPlayable` need not
    // ask about it separately.
    insuranceQuestion = evenMoney || holds(ActionType::TakeInsurance) || holds(ActionType::NoInsurance);
}

}  // namespace bj_app
