/*
 * Puts errors into words along two roads. The internal one gives `describeError` a callback that
 * looks up the table's own codes, while the player's one gives `localizeError` the texts of the
 * running game's model. Both can be called before a model exists, since the texts then come from
 * an empty stand-by manager.
 */
#include "bj_app/protocol/ErrorTexts.h"

#include "bj_app/AppModelImpl.h"
#include "bj_app/BjApp.h"

namespace bj_app {
namespace {

const LanguageManager& runningGamesTexts() {
    static const LanguageManager none;
    // The fallback is static because a reference is returned, and an ordinary local would be gone
    // by then.
    return getModel() ? getModel()->texts() : none;
}

}  // namespace

std::string GetGameErrorDesc(ErrorCodeType code) {
    using enum ErrorCodeType;
    switch (code) {
        case Unexpected: return runningGamesTexts().getString("Unexpected_Error_Text");
        case UnknownSlot: return "Slot ID isn't recognized";
        case UnknownHand: return "Hand ID isn't recognized";
        case StakeAboveLimit:
            return "Hand's total stake amount at some Slot exceeds the maximum stake limit per hand";
        case StakeBelowLimit:
            return "Hand's total stake amount at some Slot is less than minimum stake limit per hand";
        case UnknownAction: return "Turn's action type isn't recognized";
        case NoActiveHand: return "Can't find even one active hand.";
        case IllegalAction: return "Can't perform some action because of illegal conditions detected.";
        case WalletFailed: return "Wallet action failed";
        case SideStakeFailed: return "Side stake adding failed";
    }
    // Reached by ids that have no enumerator: `GetErrorDescInternal` casts any integer, so 1006 or
    // 1007 ends here.
    return {};
}

std::string GetErrorDescInternal(const common::ErrorState& error) {
    return slidergame_app::describeError(error, [](int id) { return GetGameErrorDesc(ErrorCodeType{id}); });
}

std::string GetErrorDesc(common::ErrorType type, int id, const std::string& description, float& fontSize) {
    return slidergame_app::localizeError({type, id, description}, runningGamesTexts(), fontSize);
}

}  // namespace bj_app
