/*
 * Turns an error record into one line of type, id and description, or into nothing when it holds
 * no error.
 */
#include "common/protocol/ErrorState.h"

#include <fmt/core.h>

namespace common {

std::string errorTypeToString(ErrorType type) {
    switch (type) {
        case ErrorType::Network: return "Network";
        case ErrorType::Platform: return "Platform";
        case ErrorType::Game: return "Game";
        default: return "";
    }
}

std::string ErrorState::toString() const {
    if (!isError()) return "";
    // A type without a name still shows its id: Authentication with id 7 starts with " [7]".
    const std::string head = fmt::format("{} [{}]", errorTypeToString(type_), id_);
    return description_.empty() ? head : head + " " + description_;
}

}  // namespace common
