/*
 * Queues the records of a game's answer and hands them to the features one by one. An answered
 * feature comes back through onFeatureAction, which starts the next record or, after the last,
 * reports the collected choices; once the server accepts them, they are executed and the game is
 * told. Whether a regulation runs is read from the features and not stored, so while the report is
 * under way it counts as completed although choices_ is still filled. Success, error and abort all
 * end in reset.
 */
#include "regulation_service/RegulationModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/protocol/GameApiResponse.h"
#include "contract/FrameworkMessages.h"
#include "regulation_service/features/GSLFeature.h"
#include "regulation_service/features/RCPFeature.h"

namespace regulation_service {
namespace {

using common::AppRegulationStatus;

/// The error ids with which the server demands a regulation, and says that one is still open.
constexpr int kRegulationDemanded = 66;
constexpr int kStillWaiting = 67;

constexpr float kPollSeconds = 2;

}  // namespace

bool RegulationModel::init(core::ICore* core, NetworkLayer* network) {
    if (!core || !network) return false;
    core_ = core;
    network_ = network;
    const bool registered = receiver_.registerReceiver(core);
    receiver_.setCheckRegulationCallback(std::bind_front(&RegulationModel::onCheckRegulation, this));
    subscriptions_.add(*core, this, &RegulationModel::onAppStateChanged);
    subscriptions_.add(*core, this, &RegulationModel::onCommonDataChanged);
    return sessionData_.init(core) && registerFeature(RCPFeature::kId, std::make_shared<RCPFeature>(*this)) &&
           registerFeature(GSLFeature::kId, std::make_shared<GSLFeature>(*this)) && registered;
}

bool RegulationModel::registerFeature(int featureId, std::shared_ptr<IRegulationFeature> feature) {
    if (!feature || !feature->init(featureId, core_)) return false;
    features_[featureId] = std::move(feature);
    return true;
}

bool RegulationModel::onCheckRegulation(const common::RegulationAppData& app,
                                        const common::GameApiResponse& answer, bool& hold) {
    // While one runs, the answer is not looked at and hold keeps the caller's value.
    if (isRegulationInProgress()) return true;
    hold = answer.getError().getErrorId() == kRegulationDemanded &&
           checkRegulation(app, answer.getStatusInfoData());
    return hold;
}

RegulationState RegulationModel::getRegulationState() const {
    const bool running =
        std::ranges::any_of(features_, [](const auto& entry) { return entry.second->isFeatureInProgress(); });
    return running ? RegulationState::InProgress : RegulationState::Completed;
}

bool RegulationModel::isNeedCheckFeatureStatus() const {
    return std::ranges::any_of(features_, [](const auto& entry) {
        return entry.second->isFeatureInProgress() && entry.second->isUpdateSupported();
    });
}

// A player's choice is collected: action 2 for feature 1 adds {1, 2}. The action of a canceled
// feature is tried at once and collected only if that did nothing. The feature is already idle
// when it calls this, so the next record can start here.
void RegulationModel::onFeatureAction(int featureId, int actionId) {
    IRegulationFeature* feature = findFeature(featureId);
    if (!feature || !feature->finalize(actionId)) choices_.push_back({featureId, actionId});
    if (executeCheckRegulation()) return;
    pollTimer_.stop();
    reportChoices();
}

// The choices made so far and the records still waiting are dropped too, so one unanswerable
// feature ends the whole regulation.
void RegulationModel::onFeatureFailed(int featureId) {
    onSendFeatureStatusError({common::ErrorType::Platform, kRegulationDemanded,
                              fmt::format("Regulation feature {} cannot be answered", featureId)});
}

bool RegulationModel::checkRegulation(const common::RegulationAppData& app,
                                      const common::RegulationData& records) {
    if (records.infos.empty()) return false;
    app_ = app;
    // The login and the session number are taken before anything is shown, as the marks by which a
    // change of player is noticed later.
    login_ = currentLogin();
    session_ = common::PlayerSession::current();
    network_->setAppData(app);
    pending_.assign(records.infos.begin(), records.infos.end());
    // If none of the records has a feature, nothing starts, the game hears nothing and its request
    // is not held.
    if (!executeCheckRegulation()) return false;
    tellGame(AppRegulationStatus::Started);
    activateCheckFeatureStatus();
    return true;
}

// Starts the next record that has a feature, unless one runs, and returns whether one runs now.
bool RegulationModel::executeCheckRegulation() {
    // A started record is popped before the condition is tested again, so pending_ holds only what
    // is still to come. With records for 9, 1 and 2 and no feature 9, the first is skipped, 1
    // starts, and 2 stays queued until 1 is over.
    for (; !pending_.empty() && !isRegulationInProgress(); pending_.pop_front()) {
        if (IRegulationFeature* feature = findFeature(pending_.front().featureId))
            feature->regulate(pending_.front());
    }
    return isRegulationInProgress();
}

void RegulationModel::reportChoices() {
    if (hasPlayerLeft()) return giveUp();
    // There is nothing to report when the actions of canceled features were all executed at once.
    if (choices_.empty()) return onRegulationCompleted();
    const bool sent = network_->sendFeatureStatus(choices_, [this](const FeatureStatusResponse& answer) {
        answer.isValid() ? onRegulationCompleted() : onSendFeatureStatusError(answer.getError());
    });
    // The callback does not come in this case, so the regulation has to be ended here.
    if (!sent)
        onSendFeatureStatusError({common::ErrorType::Network, -1, "The regulation cannot be reported"});
}

void RegulationModel::onRegulationCompleted() {
    // Asked again, because the player may have gone while the report was under way.
    if (hasPlayerLeft()) return giveUp();
    // The list is emptied before the actions run. If closing the game brings its Stopped state
    // back here at once, abort then finds neither a running feature nor a choice, and does not
    // tell the game Aborted.
    for (const auto& choice : std::exchange(choices_, {})) {
        if (IRegulationFeature* feature = findFeature(choice.featureId))
            feature->executeAction(choice.actionId);
    }
    tellGame(AppRegulationStatus::Completed);
    reset();
}

void RegulationModel::onSendFeatureStatusError(const common::ErrorState& error) {
    // Comes first, so that whatever the game does on hearing the error meets no running
    // regulation.
    reset();
    if (auto* game = common::getController<common::IAppRegulationController>(core_)) game->error(error);
}

void RegulationModel::activateCheckFeatureStatus() {
    if (isNeedCheckFeatureStatus()) pollTimer_.start([this](float) { poll(); }, kPollSeconds);
}

void RegulationModel::poll() {
    // The timer rests until an answer starts it again, so a slow answer does not get a second poll
    // beside it.
    pollTimer_.stop();
    if (isLoggedIn()) network_->requestFeatureStatus(std::bind_front(&RegulationModel::onPollAnswer, this));
}

void RegulationModel::onPollAnswer(const CheckFeatureStatusResponse& answer) {
    if (isRegulationCompleted()) return;  // the player has chosen meanwhile, and the report decides
    if (!answer.isValid()) {
        // Error 67 only means that the server has not decided, and polling goes on. Another error
        // ends the regulation.
        const bool stillWaiting = answer.getError().getErrorId() == kStillWaiting;
        return stillWaiting ? activateCheckFeatureStatus() : onSendFeatureStatusError(answer.getError());
    }
    bool updated = false;
    // The call stands before the "or", so that later updates are still applied after one has
    // returned true.
    for (const UpdateObj& update : answer.updates) updated = updateFeature(update) || updated;
    if (!updated) activateCheckFeatureStatus();
}

// Returns whether the update concerned the running feature. If 1 runs and the update settles 2,
// the waiting record of 2 is replaced by the verdict, to be used when its turn comes, and the
// result is false, so polling for 1 goes on.
bool RegulationModel::updateFeature(const UpdateObj& update) {
    if (!settles(update)) return false;
    for (RegulationInfo& info : pending_) {
        if (info.featureId == update.featureId) info = canceledInfo(update);
    }
    IRegulationFeature* feature = findFeature(update.featureId);
    if (!feature || !feature->isFeatureInProgress()) return false;
    feature->cancel(update);
    return true;
}

void RegulationModel::onAppStateChanged(const core::AppStateChanged& change) {
    const bool left = change.state == core::AppState::Paused || change.state == core::AppState::Stopped;
    // Only the game under regulation counts; other apps may pause or stop meanwhile.
    if (left && change.senderId == app_.descriptor.id) abort();
}

void RegulationModel::onCommonDataChanged(const common::CommonDataEvent& change) {
    if (change.id == common::SessionInfo::kId && (!isLoggedIn() || currentLogin() != login_)) abort();
}

// Also while the choices are being reported, lest the held bet is sent for a player who has gone.
void RegulationModel::abort() {
    if (!isRegulationCompleted() || !choices_.empty()) giveUp();
}

void RegulationModel::giveUp() {
    tellGame(AppRegulationStatus::Aborted);
    reset();
}

void RegulationModel::reset() {
    pollTimer_.stop();
    for (const auto& [id, feature] : features_) {
        // An idle feature is left alone, as it tidies up in its own Completed step or at its next
        // regulate.
        if (feature->isFeatureInProgress()) feature->reset();
    }
    choices_.clear();
    pending_.clear();
    app_ = {};
    login_.clear();
    // Drops a poll or report still in flight, whose answer would belong to a regulation that is
    // over.
    network_->reset();
}

IRegulationFeature* RegulationModel::findFeature(int featureId) const {
    const auto found = features_.find(featureId);
    return found == features_.end() ? nullptr : found->second.get();
}

bool RegulationModel::isLoggedIn() const {
    common::SessionInfo session;
    return sessionData_.getSessionInfo(session) && session.loggedIn;
}

// The host may have said so already, though its message has not reached this thread yet.
bool RegulationModel::hasPlayerLeft() const {
    return session_ != common::PlayerSession::current();
}

std::string RegulationModel::currentLogin() const {
    common::SessionInfo session;
    sessionData_.getSessionInfo(session);
    return session.ssoToken;
}

void RegulationModel::tellGame(AppRegulationStatus status) {
    if (auto* game = common::getController<common::IAppRegulationController>(core_))
        game->regulationStatus(status);
}

}  // namespace regulation_service
