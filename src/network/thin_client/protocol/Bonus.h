#pragma once

#include <string>

#include "common/text/Utils.h"
#include "network/thin_client/protocol/Table.h"

namespace thin_client {

/// A request for a bonus game: the same body, to a URL that names the bonus game's type.
template <class Request>
class BonusRequest : public Request {
public:
    using Request::Request;

    bool hasUrlParameters() const override { return true; }
    bool fillUrl(const std::string& urlTemplate, std::string& url) const override {
        url = urlTemplate;
        common::Utils::replaceStr(url, "%BONUS_GAME_TYPE%", std::to_string(bonusGameTypeId_));
        return true;
    }

    int getBonusGameTypeId() const { return bonusGameTypeId_; }
    void setBonusGameTypeId(int value) { bonusGameTypeId_ = value; }

private:
    int bonusGameTypeId_ = 0;
};

using JoinBonusRequest = BonusRequest<JoinRequest>;
using BonusGameRequest = BonusRequest<GameRequest>;

}  // namespace thin_client
