// Bets and their names. The game server, the bet layout and the table's cells all use the same names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "slidergame_app/table/Money.h"

namespace roulette_app {

using slidergame_app::Money;

/// An amount for each bet, by the bet's name: stakes, or what they won.
using Bets = std::map<std::string, Money>;

/// The bets on one number. Those between the two named ones are the numbers 1 to 36.
enum class EBetId { Zero = 0, DoubleZero = 37 };

constexpr bool isZero(int number) {
    return EBetId{number} == EBetId::Zero || EBetId{number} == EBetId::DoubleZero;
}

/// Empty for an id that is no number.
std::string getBetName(EBetId id);

/// Whether the bet has a cell that lights up; one that lies on a line between numbers has none.
bool higlightSupported(std::string_view betName);

Money calcTotalBet(const Bets& bets);

}  // namespace roulette_app
