/*
 * Passes a table's events on to the host through the provider, and drops them while there is none.
 * Two pieces of state thin out what is sent: a flag for the open round, and a filter for repeated
 * errors that a join clears.
 */
#include "slidergame_app/table/HostLine.h"

#include <utility>

#include "common/text/Utils.h"
#include "sportService/client/Tracker.h"

namespace slidergame_app {

using sport_service::SportErrorType;

void HostLine::reportJoin() {
    repeats_.forget();
    if (provider_ && provider_->onInitialized()) sport_service::Tracker::GetInstance()->sendEvent("JoinGame");
}

void HostLine::reportStartRound() {
    // exchange sets the flag and returns its old value, so a second start before the end goes no
    // further.
    if (std::exchange(isRoundOpen_, true)) return;
    if (provider_) provider_->onStartRound();
}

void HostLine::reportEndRound() {
    if (!std::exchange(isRoundOpen_, false)) return;
    if (provider_) provider_->onEndRound();
}

void HostLine::reportBalance(Money balance) {
    if (provider_) provider_->sendBalance(balance);
}

void HostLine::reportLoggedOut() {
    if (provider_) provider_->onLoggedOut();
}

void HostLine::reportReset() {
    if (provider_) provider_->onReset();
}

void HostLine::reportInitError(SportErrorType step, const common::ErrorState& error) {
    // The filter is asked before the provider is checked, so an error is remembered even when
    // nobody is there to hear it.
    if (repeats_.isErrorRepeatedTooFast(error.getErrorId(), common::Utils::getCurrentTime()) || !provider_)
        return;
    const bool answeredInit = provider_->onInitError(step, error.getErrorDesc(), sport_service::kNoGameType);
    // If no init was waiting for this error, it is handled like one at the table, and so reaches
    // the host only when the session has expired. A configuration error stops here.
    if (!answeredInit && step != SportErrorType::ConfigurationError) reportGameError(error);
}

void HostLine::reportGameError(const common::ErrorState& error) {
    if (provider_ && isSessionExpiry(error)) provider_->onSessionExpired(error.getErrorType(), error);
}

void HostLine::request(sport_service::HostActionType action) {
    if (provider_) provider_->requestHostAction(action);
}

void HostLine::hideGame() {
    if (provider_) provider_->onCloseGame(sport_service::CloseGameReason::GameAction);
}

}  // namespace slidergame_app
