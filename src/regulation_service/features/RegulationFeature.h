#pragma once

#include <optional>
#include <string>

#include "common/queues/AsyncQueue.h"
#include "contract/Subscription.h"
#include "regulation_service/Messages.h"
#include "regulation_service/features/IRegulationFeature.h"

namespace regulation_service {

/// Shows the server's message with its actions as a dialog, and waits for the player to choose one or for
/// the server to cancel.
///
/// It goes from Start to InProgress, perhaps to Canceled, and to Completed. Each event (the question, a
/// press, the server's cancel, a dialog closing) only notes what it brings and calls `moveOnTo`, which sets
/// the state and queues a step on the feature's own queue, unless one is waiting there already. The step does
/// what the state and the notes call for as it finds them when it runs, not as they were when it was queued.
/// So events that come in one frame make one step that sees them all, a step queued for a state that has
/// moved on does the new state's work, and a step with nothing to do changes nothing.
///
/// There is one dialog for all apps, so the question may find it taken, which shows nothing, or be closed
/// unanswered. The feature is told neither. It rests instead on the next dialog that closes, of whatever app:
/// each one queues a step, and the step of an unanswered question puts it up again. Opening changes nothing
/// while a dialog is shown, so a step that comes for nothing does no harm.
class RegulationFeature : public IRegulationFeature {
public:
    explicit RegulationFeature(IRegulationFeatureCallback& callback) : callback_(callback) {}

    bool init(int featureId, core::ICore* core) override;
    void reset() override;
    bool regulate(const RegulationInfo& info) override;
    bool executeAction(int /*actionId*/) override { return false; }
    bool cancel(const UpdateObj& update) override;
    bool isFeatureInProgress() const override { return state_ != FeatureState::Completed; }
    bool isUpdateSupported() const override { return true; }
    bool finalize(int actionId) override;

    using Action = common::RegulationData::Action;

    virtual std::string getActionText(const Action& action) const { return action.text; }
    virtual bool getActionAutoClose(const Action&) const { return true; }
    virtual bool isActionLink(const Action&) const { return false; }

protected:
    /// A button of the dialog was pressed.
    virtual void onRegulationAction(int actionId);

    core::ICore* getCore() const { return core_; }
    const RegulationInfo& getInfo() const { return info_; }

private:
    void onStartState();
    void onInProgressState();
    void onCanceledState();
    void onCompletedState() { reset(); }

    bool canBeAnswered() const;
    /// Whether the info makes a dialog: a message, and a text for each of its actions.
    bool isAskable() const;
    void complete();
    /// False when there is nothing to show. It changes nothing while a dialog is open.
    bool openRegulationDialog();
    void closeRegulationDialog();
    void setState(FeatureState state);
    void moveOnTo(FeatureState state);
    void _runNextState();

    IRegulationFeatureCallback& callback_;
    RegulationInfo info_;
    std::optional<UpdateObj> cancelInfo_;
    core::ICore* core_ = nullptr;
    int featureId_ = 0;
    FeatureState state_ = FeatureState::Completed;
    std::optional<int> selectedAction_;
    common::AsyncQueue steps_;
    core::Subscription closedDialogs_;
    common::Lifetime lifetime_;
};

}  // namespace regulation_service
