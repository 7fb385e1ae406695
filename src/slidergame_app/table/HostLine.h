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
    void reportStartRound();
    void reportEndRound();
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
};

}  // namespace slidergame_app
