#pragma once

#include "roulette_app/RouletteApp.h"

namespace euro_roulette_app {

core::IApp* createApp();

/// The roulette with 37 pockets. Only its view is its own.
class EuroRouletteApp : public roulette_app::RouletteApp {
public:
    int getGameTypeId() const override;

protected:
    roulette_app::MainView* createAppView() override;
};

}  // namespace euro_roulette_app
