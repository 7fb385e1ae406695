#pragma once

#include "regulation_service/features/RegulationFeature.h"

namespace regulation_service {

/// Feature 1: the player goes on or closes the game, and may first follow a link, whose text reads
/// "label<URL>".
class RCPFeature : public RegulationFeature {
public:
    static constexpr int kId = 1;

    using RegulationFeature::RegulationFeature;

    bool executeAction(int actionId) override;
    std::string getActionText(const Action& action) const override;
    bool getActionAutoClose(const Action& action) const override { return action.id != kFollowLink; }
    bool isActionLink(const Action& action) const override;

private:
    enum ActionId { kGoOn = 1, kCloseGame = 2, kFollowLink = 3 };

    void onRegulationAction(int actionId) override;
};

}  // namespace regulation_service
