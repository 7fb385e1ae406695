#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/commands/Receivers.h"
#include "common/model/PlayerSession.h"
#include "common/model/SessionDataHelper.h"
#include "common/queues/CasinoTimer.h"
#include "regulation_service/NetworkLayer.h"
#include "regulation_service/features/IRegulationFeature.h"

namespace core {
struct AppStateChanged;
}

namespace regulation_service {

enum class RegulationState { InProgress = 1, Completed = 2 };

/// Runs a regulation from the game answer that demands it to its end. The game holds its request meanwhile.
///
/// The features run one at a time, and the server is polled while one waits. When all are over, the choices
/// are reported together and then carried out, and the game hears that it may send its request again.
class RegulationModel : public IRegulationFeatureCallback {
public:
    /// Neither is owned.
    bool init(core::ICore* core, NetworkLayer* network);

    /// Replaces the feature of that id. False for a null one, and for one that fails to init.
    bool registerFeature(int featureId, std::shared_ptr<IRegulationFeature> feature);
    bool unregisterFeature(int featureId) { return features_.erase(featureId) > 0; }

    /// Whether a regulation runs. Sets `hold` when this answer has started it.
    bool onCheckRegulation(const common::RegulationAppData& app, const common::GameApiResponse& answer,
                           bool& hold);

    RegulationState getRegulationState() const;
    bool isRegulationInProgress() const { return getRegulationState() == RegulationState::InProgress; }
    bool isRegulationCompleted() const { return !isRegulationInProgress(); }
    bool isNeedCheckFeatureStatus() const;

    void onFeatureStateChanged(int, FeatureState) override {}
    void onFeatureAction(int featureId, int actionId) override;
    void onFeatureFailed(int featureId) override;

private:
    bool checkRegulation(const common::RegulationAppData& app, const common::RegulationData& records);
    bool executeCheckRegulation();
    void reportChoices();
    void onRegulationCompleted();
    void onSendFeatureStatusError(const common::ErrorState& error);

    void activateCheckFeatureStatus();
    void poll();
    void onPollAnswer(const CheckFeatureStatusResponse& answer);
    bool updateFeature(const UpdateObj& update);

    void onAppStateChanged(const core::AppStateChanged& change);
    void onCommonDataChanged(const common::CommonDataEvent& change);
    void abort();
    /// The game drops what it holds.
    void giveUp();
    void reset();

    IRegulationFeature* findFeature(int featureId) const;
    bool isLoggedIn() const;
    std::string currentLogin() const;
    bool hasPlayerLeft() const;
    void tellGame(common::AppRegulationStatus status);

    core::ICore* core_ = nullptr;
    common::RegulationFeatureCommandReceiver receiver_;
    std::map<int, std::shared_ptr<IRegulationFeature>> features_;
    NetworkLayer* network_ = nullptr;
    common::CasinoTimer pollTimer_;
    std::vector<NetworkLayer::FeatureStatus> choices_;
    common::RegulationAppData app_;
    /// The host's token when the regulation began. Under another, somebody else may be playing.
    std::string login_;
    common::PlayerSession::Number session_ = 0;
    std::deque<RegulationInfo> pending_;
    common::SessionDataHelper sessionData_;
    core::Subscriptions subscriptions_;
};

}  // namespace regulation_service
