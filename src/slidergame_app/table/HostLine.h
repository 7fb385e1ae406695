#pragma once

#include "slidergame_app/table/ErrorTexts.h"
#include "slidergame_app/table/Money.h"
#include "sportService/client/ISportProvider.h"

namespace slidergame_app {

/// What a table tells the host. Until it has a provider it says nothing.
class HostLine {
public:
    void setProvider(sport_service::ISportProvider* provider) { provider_ = provider; }

    /// Answers the host's init, if that is waiting, and then has the tracker note the join.
    void reportJoin();
    /// The host hears of each round once, when the table first shows it, be it a new or a restored one.
    void reportStartRound();
    /// Only for a round that the host has heard begin.
    void reportEndRound();
    /// Whether the host has heard a round begin, and not yet end.
    bool isRoundOpen() const { return isRoundOpen_; }
    void reportBalance(Money balance);
    void reportLoggedOut();
    void reportReset();
    /// An error on the way to the table. The same one is reported again only after a pause, or a join.
    void reportInitError(sport_service::SportErrorType step, const common::ErrorState& error);
    /// The host hears of an error at the table only when it means that the session has expired.
    void reportGameError(const common::ErrorState& error);

    void request(sport_service::HostActionType action);
    void hideGame();

private:
    sport_service::ISportProvider* provider_ = nullptr;
    RepeatedErrorFilter repeats_;
    bool isRoundOpen_ = false;
};

}  // namespace slidergame_app
