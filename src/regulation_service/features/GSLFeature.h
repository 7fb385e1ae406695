#pragma once

#include "regulation_service/features/RegulationFeature.h"

namespace regulation_service {

/// Feature 2: a notice that the player acknowledges.
class GSLFeature : public RegulationFeature {
public:
    static constexpr int kId = 2;

    using RegulationFeature::RegulationFeature;

    bool executeAction(int actionId) override { return actionId == kAcknowledge; }

private:
    static constexpr int kAcknowledge = 1;
};

}  // namespace regulation_service
