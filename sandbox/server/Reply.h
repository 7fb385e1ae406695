#pragma once

#include <string_view>

#include "sandbox/server/Json.h"

namespace table_server {

/// The platform's error ids that this server answers with.
enum class Error {
    SessionExpired = 2,
    UnknownGame = 3,
    LoginRefused = 6,
    InsufficientFunds = 17,
    OutsideLimits = 28,
    BadRequest = 37,
    /// Not allowed now: a second stake while a round is open, a turn without a round.
    WrongState = 38,
    Regulation = 66,
};

/// The members of an answer's root object.
struct Reply {
    /// Carries a game's own object, which travels as JSON text inside "GameResponce".
    static Reply game(const Json& response) { return {{{"GameResponce", response.text()}}}; }

    static Reply error(Error id, std::string_view description) {
        return {{{"Error", static_cast<int>(id)}, {"ErrorDesc", description}}};
    }

    /// This reply and one more member.
    Reply with(std::string name, Json value) && {
        members.emplace_back(std::move(name), std::move(value));
        return std::move(*this);
    }

    Json toJson() const { return Json::object(members); }

    Json::Members members;
};

}  // namespace table_server
