/*
 * Drives one question through its states. The public calls and the dialog's callbacks store their
 * news in info_, cancelInfo_ or selectedAction_ and queue a step; the on...State methods read
 * these and decide what comes next. An ending passes through complete or the failure in
 * onStartState, and the step queued there clears the notes afterwards.
 */
#include "regulation_service/features/RegulationFeature.h"

#include <algorithm>

#include "common/commands/Controllers.h"
#include "contract/DialogMessages.h"
#include "contract/DialogNames.h"

namespace regulation_service {

namespace key = ui_factory_app::dialog_key;
using Dialogs = common::ICustomDialogController;

/// The most buttons that a dialog has.
constexpr std::size_t kMostActions = 3;

RegulationInfo canceledInfo(const UpdateObj& update) {
    // Only the first action info lends its text. Action 2 with the text "Close" becomes a single
    // offered button with id 2; without a text the action is not offered, so no dialog is made and
    // the verdict is carried out unasked.
    const std::string text = update.actionInfos.empty() ? "" : update.actionInfos[0].text.getValue();
    return {.featureId = update.featureId,
            .featureMessage = update.message,
            .actions = {{.id = update.actionId, .text = text, .offered = !text.empty()}},
            .canceled = true};
}

bool settles(const UpdateObj& update) {
    return !update.featureId.isNull() && !update.actionId.isNull();
}

bool RegulationFeature::init(int featureId, core::ICore* core) {
    if (!core) return false;
    featureId_ = featureId;
    core_ = core;
    closedDialogs_ = core->subscribe<ui_factory_app::CloseDialogResponse>([this](const auto&) {
        if (isFeatureInProgress()) moveOnTo(state_);
    });
    return true;
}

void RegulationFeature::reset() {
    // Has to precede the change to Completed, since the dialog is closed only while the feature is
    // in progress.
    closeRegulationDialog();
    steps_.clear();
    selectedAction_.reset();
    info_ = {};
    cancelInfo_.reset();
    setState(FeatureState::Completed);
}

bool RegulationFeature::regulate(const RegulationInfo& info) {
    if (isFeatureInProgress()) return false;
    reset();  // the same feature may be asked twice in a row, before its last step has tidied up
    info_ = info;
    // The server's own verdict stands with or without a text. A question offers only what it has named.
    if (!info_.canceled) std::erase_if(info_.actions, [](const Action& action) { return !action.offered; });
    moveOnTo(FeatureState::Start);
    return true;
}

bool RegulationFeature::cancel(const UpdateObj& update) {
    if (state_ != FeatureState::InProgress) return false;
    // Closed now, so that any press that it took is heard before the next step and is not overruled.
    closeRegulationDialog();
    cancelInfo_ = update;
    // The state stays InProgress, and the queued step finds cancelInfo_ and moves to Canceled.
    moveOnTo(state_);
    return true;
}

bool RegulationFeature::finalize(int actionId) {
    // Works only until reset clears both marks of a cancel, so it has to be called from within
    // onFeatureAction. A player's own answer gives false here and is reported instead.
    return (cancelInfo_ || info_.canceled) && executeAction(actionId);
}

void RegulationFeature::onRegulationAction(int actionId) {
    // A press that arrives before the question is up or after it is over is ignored.
    if (state_ != FeatureState::InProgress && state_ != FeatureState::Canceled) return;
    selectedAction_ = actionId;
    moveOnTo(state_);
}

void RegulationFeature::onStartState() {
    // A verdict that came while the record was still waiting, and has nothing to show, counts as
    // chosen without a dialog.
    if (info_.canceled && !isAskable()) {
        selectedAction_ = info_.actions.front().id;
        return moveOnTo(FeatureState::Canceled);
    }
    if (!canBeAnswered()) {
        // Idle first, so that the callback finds this feature no longer running.
        moveOnTo(FeatureState::Completed);
        return callback_.onFeatureFailed(featureId_);
    }
    openRegulationDialog();
    moveOnTo(FeatureState::InProgress);
}

void RegulationFeature::onInProgressState() {
    // A press noted beside the cancel is not lost, because the Canceled step looks at
    // selectedAction_ first.
    if (cancelInfo_) return moveOnTo(FeatureState::Canceled);
    if (selectedAction_) return complete();
    openRegulationDialog();
}

void RegulationFeature::onCanceledState() {
    if (selectedAction_) return complete();
    if (!cancelInfo_) return;
    info_ = canceledInfo(*cancelInfo_);
    // Without a message or a text for the button, the server's action is taken as the answer. For
    // action 2, selectedAction_ becomes 2 and the next step completes with it.
    if (openRegulationDialog()) return;
    selectedAction_ = cancelInfo_->actionId;
    moveOnTo(state_);
}

// A question without a message asks nothing, and one without an action that ends it cannot be left.
bool RegulationFeature::canBeAnswered() const {
    const auto endsTheFeature = [this](const Action& action) { return !isActionLink(action); };
    // A lone link fails, as pressing it does not end the feature; a link beside one ordinary
    // action passes.
    return isAskable() && info_.actions.size() <= kMostActions &&
           std::ranges::any_of(info_.actions, endsTheFeature);
}

bool RegulationFeature::isAskable() const {
    // The list is tested for being empty on its own, because all_of is true for an empty one.
    return !info_.featureMessage.empty() && !info_.actions.empty() &&
           std::ranges::all_of(info_.actions, &Action::offered);
}

void RegulationFeature::complete() {
    // The step queued here resets the feature later, so selectedAction_ and the marks of a cancel
    // still stand during the callback. Being idle already lets the callback start the next
    // question, even on this same feature.
    moveOnTo(FeatureState::Completed);
    callback_.onFeatureAction(featureId_, *selectedAction_);
}

bool RegulationFeature::openRegulationDialog() {
    if (!isAskable()) return false;
    Dialogs::OpenData dialog{
        .properties = {{key::kInfoHeader, ""}, {key::kInfoMessage, info_.featureMessage}},
        .literalButtonTexts = true};
    for (const Action& action : info_.actions) {
        dialog.buttons.push_back({action.id, getActionText(action), isActionLink(action)});
    }
    if (auto* dialogs = common::getController<Dialogs>(core_)) {
        dialogs->open(dialog, [this, alive = lifetime_.witness()](int actionId) {
            // The dialog can outlive the feature, so the witness is asked before this is touched.
            if (!alive.expired()) onRegulationAction(actionId);
        });
    }
    // True means that there is something to ask, not that the dialog is now on the screen.
    return true;
}

void RegulationFeature::closeRegulationDialog() {
    auto* dialogs = common::getController<Dialogs>(core_);
    // A completed feature must not close anything, because the dialog on the screen may already be
    // the next feature's.
    if (dialogs && isFeatureInProgress()) dialogs->close();
}

void RegulationFeature::setState(FeatureState state) {
    // The callback hears of real changes only; moving on to the same state just queues a step.
    if (std::exchange(state_, state) != state) callback_.onFeatureStateChanged(featureId_, state);
}

// At most one step waits, so that none runs twice.
void RegulationFeature::moveOnTo(FeatureState state) {
    setState(state);
    if (steps_.empty()) steps_.push_back([this] { _runNextState(); });
}

void RegulationFeature::_runNextState() {
    switch (state_) {
        case FeatureState::Start: return onStartState();
        case FeatureState::InProgress: return onInProgressState();
        case FeatureState::Canceled: return onCanceledState();
        case FeatureState::Completed: return onCompletedState();
    }
}

}  // namespace regulation_service
