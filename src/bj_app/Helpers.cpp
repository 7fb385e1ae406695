/*
 * Looks up the current blackjack game anew at each call that needs it, so no pointer to a game is
 * kept here, and without a game callers get null, false, an empty text or no event.
 */
#include "bj_app/Helpers.h"

#include "bj_app/BjApp.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "sportService/client/Tracker.h"

namespace bj_app {

slidergame_app::SliderGameAppConfig* BjGameConfig::GetInstance() {
    return BjApp::getApp() ? &BjApp::getApp()->getSliderGameConfig() : nullptr;
}

bool isRealGameMode() {
    const auto* config = BjGameConfig::GetInstance();
    return config && config->isRealMoney();
}

std::string moneyToString(slidergame_app::Money amount, bool withSymbol) {
    return BjApp::getApp() ? BjApp::getApp()->moneyToString(amount, withSymbol) : "";
}

void trackBet(const std::string& event, slidergame_app::Money amount) {
    // The currency code comes from the game's configuration, so without one nothing is sent.
    if (const auto* config = BjGameConfig::GetInstance()) {
        sport_service::Tracker::GetInstance()->sendEvent(event, amount, config->getCurrencyCode());
    }
}

kivra::Node* getFirstChildren(const kivra::Node& node) {
    if (node.getChildrenCount() > 0) return node.getChildren().front();
    kivra::logError("blackjack", "No childrens in {}", node.getName());
    return nullptr;
}

float getAspectRatio() {
    const kivra::Size screen = kivra::director().getVisibleSize();
    // A screen with no height gives 0 instead of a division by zero.
    return screen.height > 0 ? screen.width / screen.height : 0;
}

}  // namespace bj_app
