#pragma once

#include "common/protocol/RegulationData.h"

namespace core {
class ICore;
}

namespace regulation_service {

struct UpdateObj;
using RegulationInfo = common::RegulationData::RegulationInfo;

/// A feature is idle while it is Completed.
enum class FeatureState { Start, InProgress, Canceled, Completed };

/// Whoever runs the features. It is never called from inside a dialog's or the network's callback.
class IRegulationFeatureCallback {
public:
    virtual ~IRegulationFeatureCallback() = default;

    virtual void onFeatureStateChanged(int featureId, FeatureState state) = 0;
    /// The feature is over, with the action that the player or the server chose.
    virtual void onFeatureAction(int featureId, int actionId) = 0;
    /// The feature is over, because its actions make no dialog that the player could answer.
    virtual void onFeatureFailed(int featureId) = 0;
};

/// One kind of question that a regulator has the player answer before the game goes on.
class IRegulationFeature {
public:
    virtual ~IRegulationFeature() = default;

    virtual bool init(int featureId, core::ICore* core) = 0;
    /// Takes the question off the screen and becomes idle.
    virtual void reset() = 0;
    /// Starts to ask. False unless the feature is idle.
    virtual bool regulate(const RegulationInfo& info) = 0;
    /// Does what the action stands for, and returns whether that was anything.
    virtual bool executeAction(int actionId) = 0;
    /// Withdraws the question for the server's own verdict. False unless the question is being asked.
    virtual bool cancel(const UpdateObj& update) = 0;
    virtual bool isFeatureInProgress() const = 0;
    /// Whether the server is polled while the feature waits.
    virtual bool isUpdateSupported() const = 0;
    /// Executes the action of a canceled feature at once. False when the action is still to be reported.
    virtual bool finalize(int actionId) = 0;
};

/// What an update leaves of a feature: its message, and the server's action as the only one.
RegulationInfo canceledInfo(const UpdateObj& update);
/// Whether the update names a feature and the action that the server chose for it. One that does not settles
/// nothing.
bool settles(const UpdateObj& update);

}  // namespace regulation_service
