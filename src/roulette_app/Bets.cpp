/*
 * Derives the names of single-number bets, tells from a name whether the bet has a cell to light,
 * and adds up amounts.
 */
#include "roulette_app/Bets.h"

#include <algorithm>
#include <array>

namespace roulette_app {

std::string getBetName(EBetId id) {
    if (id == EBetId::Zero) return "zero_0";
    if (id == EBetId::DoubleZero) return "zero_1";
    // Both zeros are dealt with by now, so 1 to 36 pass: 17 gives "single_17", while 38 or -1
    // gives an empty string.
    if (id < EBetId::Zero || id > EBetId::DoubleZero) return {};
    return "single_" + std::to_string(static_cast<int>(id));
}

bool higlightSupported(std::string_view betName) {
    constexpr std::array kOnALine{"three_", "street_", "topline_", "corner_", "split_", "basket_"};
    return !betName.empty() && std::ranges::none_of(kOnALine, [&](const char* family) {
        return betName.find(family) != betName.npos;
    });
}

Money calcTotalBet(const Bets& bets) {
    Money total = 0;
    for (const auto& [name, amount] : bets) total += amount;
    return total;
}

}  // namespace roulette_app
