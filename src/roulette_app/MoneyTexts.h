// Money as the running roulette shows it.
#pragma once

#include <string>

#include "roulette_app/Bets.h"

namespace roulette_app {

bool isRealGameMode();

/// In the player's locale. Play chips never have a currency sign.
std::string moneyToString(Money amount, bool withSign);

/// The short form that fits on a chip.
std::string centsToDollars(Money amount, bool abbreviate);

}  // namespace roulette_app
