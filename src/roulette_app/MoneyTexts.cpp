/*
 * Formats amounts for display and tells whether the current roulette plays for real money; without
 * a running app it counts as play money.
 */
#include "roulette_app/MoneyTexts.h"

#include "common/money/CurrencyFormatter.h"
#include "common/money/CurrencyFormatterEx.h"
#include "roulette_app/RouletteApp.h"

namespace roulette_app {

bool isRealGameMode() {
    const RouletteApp* app = RouletteApp::getApp();
    return app && app->getSliderGameConfig().isRealMoney();
}

std::string moneyToString(Money amount, bool withSign) {
    // The flag suppresses the sign, so it is false only when a sign is wanted and the game is
    // real.
    return common::CurrencyFormatterEx::GetInstance()->getFormattedString(amount,
                                                                          !withSign || !isRealGameMode());
}

std::string centsToDollars(Money amount, bool abbreviate) {
    return common::CurrencyFormatter::centsToDollars(amount, abbreviate);
}

}  // namespace roulette_app
