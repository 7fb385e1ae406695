// Small services for whatever belongs to the blackjack game that is running.
#pragma once

#include <string>

#include "common/money/CurrencyFormatter.h"
#include "common/text/Utils.h"
#include "slidergame_app/table/Money.h"

namespace kivra {
class Node;
}

namespace slidergame_app {
class SliderGameAppConfig;
}

namespace bj_app {

using common::CurrencyFormatter::centsToDollars;
using common::Utils::compareNoCase;
using common::Utils::toLower;

struct BjGameConfig {
    /// Null when no blackjack game exists.
    static slidergame_app::SliderGameAppConfig* GetInstance();
};

bool isRealGameMode();
/// The currency's symbol goes only with real money.
std::string moneyToString(slidergame_app::Money amount, bool withSymbol);
/// Sends a tracker event with an amount in the player's currency.
void trackBet(const std::string& event, slidergame_app::Money amount);

/// Null, with a log line, when the node has no children.
kivra::Node* getFirstChildren(const kivra::Node& node);
/// The screen's width divided by its height.
float getAspectRatio();

}  // namespace bj_app
