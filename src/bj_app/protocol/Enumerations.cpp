/*
 * Gives hand statuses a readable name for logs.
 */
#include "bj_app/protocol/Enumerations.h"

#include <iterator>

namespace bj_app {

std::string HandStatusTypeToStr(HandStatusType status) {
    // Indexed by the enumerator's number, so the order must match; OtherWin, at 9, falls outside
    // and gives Unknown.
    static constexpr const char* kNames[] = {"EMPTY", "INPROGRESS", "COMPLETE",  "WIN",    "LOST",
                                             "PUSH",  "SURRENDER",  "BLACKJACK", "CHARLIE"};
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace bj_app
