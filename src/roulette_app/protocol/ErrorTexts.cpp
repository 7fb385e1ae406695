/*
 * Turns error ids into text, in English through the first three functions and in the player's
 * language through GetErrorDesc. The shared slidergame_app code does the general work, and the
 * functions here add the roulette's own ids and wording.
 */
#include "roulette_app/protocol/ErrorTexts.h"

#include "roulette_app/LangManager.h"
#include "slidergame_app/table/ErrorTexts.h"

namespace roulette_app {

std::string GetGameErrorDesc(EGameError error) {
    switch (error) {
        case EGameError::Unexpected: return "Unexpected error_Text";
        case EGameError::UnexpectedAction: return "Unexpected action";
        case EGameError::WalletActionFailed: return "Wallet action failed";
    }
    // Reached by ids outside the enumeration, which the conversion from int below can produce.
    return {};
}

std::string GetCommunicationErrorDesc(int platformErrorId) {
    // Tested before the shared lookup, so this id gets the wording given here.
    if (platformErrorId == slidergame_app::kTransactionAlreadyCancelled)
        return "Transaction already canceled";
    return slidergame_app::GetCommunicationErrorDesc(platformErrorId);
}

std::string GetErrorDescInternal(const common::ErrorState& error) {
    return slidergame_app::describeError(error, [](int id) {
        // A platform text wins over a game text with the same id. Id 1001 gives "Unexpected
        // action" only if the platform lookup comes back empty.
        const std::string platformText = GetCommunicationErrorDesc(id);
        return platformText.empty() ? GetGameErrorDesc(EGameError{id}) : platformText;
    });
}

std::string GetErrorDesc(EErrorType type, int id, const std::string& description, float* fontSize) {
    if (type == EErrorType::None) return {};
    const common::ErrorState error(
        type == EErrorType::Network ? common::ErrorType::Network : common::ErrorType::Game, id, description);
    // The size is returned through a reference, so a caller that passed no pointer still needs
    // somewhere for it to go.
    float unwanted = 0;
    return slidergame_app::localizeError(error, *LangManager::GetInstance(), fontSize ? *fontSize : unwanted);
}

}  // namespace roulette_app
