/*
 * Passes a deal to the base model only when the main stake is not 0; otherwise dispatches an event
 * and returns false.
 */
#include "perfect_blackjack_app/AppModelImpl.h"

#include "engine/events/EventDispatcher.h"
#include "slidergame_app/SliderGameModel.h"

namespace perfect_blackjack_app {

bool AppModelImpl::Deal(const bj_app::StakeState& stake) {
    if (stake.amount != 0) return bj_app::AppModelImpl::Deal(stake);
    kivra::events().dispatch(slidergame_app::kUncompletedBetEvent);
    return false;
}

}  // namespace perfect_blackjack_app
