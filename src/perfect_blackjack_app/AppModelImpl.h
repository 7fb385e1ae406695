#pragma once

#include "bj_app/AppModelImpl.h"

namespace perfect_blackjack_app {

class AppModelImpl : public bj_app::AppModelImpl {
public:
    using bj_app::AppModelImpl::AppModelImpl;

    /// Side bets alone are not sent; the player is asked for a main stake instead.
    bool Deal(const bj_app::StakeState& stake) override;
};

}  // namespace perfect_blackjack_app
