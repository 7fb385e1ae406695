/*
 * Turns enumerators into the words that go out to the host, by position alone. Each list of words
 * must keep the order in which the header declares the enumerators after None, so a new enumerator
 * needs its word at the same place.
 */
#include "sportService/SportTypes.h"

#include <initializer_list>

#include "contract/Assertion.h"

namespace sport_service {
namespace {

/// `words` names the enumerators that follow None, in order.
template <class Enum>
std::string_view wordFor(Enum value, std::initializer_list<std::string_view> words) {
    // None is 0, and 0 - 1 wraps to the largest size_t, which fails the range check. Reset is 1
    // and takes index 0.
    const auto index = static_cast<std::size_t>(value) - 1;
    return common::verify(index < words.size()) ? words.begin()[index] : "";
}

}  // namespace

std::string_view wireText(GameStateType state) {
    return wordFor(state, {"Reset", "Loaded", "Initialized", "Logout", "StartRound", "EndRound"});
}

std::string_view wireText(HostActionType action) {
    return wordFor(action, {"OpenCashier", "OpenHelp", "HideGame", "OpenResponsibleGaming", "OpenUrl"});
}

std::string_view wireText(TrackerMsgType type) {
    return wordFor(type, {"Error", "Event", "Page"});
}

}  // namespace sport_service
