// The model's first half: the app's life, and the ways out of it. Pages are in ModelPages.cpp.

#include "web_view/Model.h"

#include <utility>

#include "common/model/CommonModel.h"
#include "common/model/SharedNames.h"
#include "engine/app/Director.h"
#include "web_view/View.h"

namespace web_view {
namespace {

using common::CommonModel;
using core::AppState;

constexpr char kLobbyApp[] = "Lobby";
// One frame every 62.5 ms, or 16 a second.
constexpr float kSlowFrameSeconds = 1.f / 16;

const common::AppFeatures& features() {
    return CommonModel::read<common::AppInfo>().features;
}

}  // namespace

Model::Model(core::ICore& core) : core_(core) {
    init();
}

void Model::init() {
    listen();
    // The bus subscriptions are already in place here, so they work even if the top bar cannot be
    // registered; only its callbacks are then left unset.
    if (!topBar_.registerReceiver(&core_)) return;
    topBar_.setBackCallback([this] { return onTopBarCommandBack(); });
    topBar_.setHomeCallback([this] { return onTopBarCommandHome(); });
}

void Model::listen() {
    subscriptions_.add<LoadUrlRequest>(core_, [this](const LoadUrlRequest& request) {
        processLoadUrlRequest(request.url, request.urlName, /*direct=*/false);
    });
    subscriptions_.add(core_, this, &Model::reloadWithArguments);
    subscriptions_.add<SetLoadingMode>(core_, [this](const SetLoadingMode& mode) {
        if (view_) view_->setLoadingState(mode.loading);
    });
    subscriptions_.add<core::AppActivityStateChanged>(core_, [this](const auto& activity) {
        if (view_) view_->onAppActiveStateChanged(activity.active);
    });
    subscriptions_.add<core::AppStateChanged>(core_, [this](const auto& change) {
        if (change.senderName == kLobbyApp && change.state == AppState::Running) close();
    });
    subscriptions_.add<core::UIProviderStatusChanged>(core_,
                                                      [this](const auto&) { checkGlobalUiDisplayed(); });
    subscriptions_.add(core_, this, &Model::onSessionDataChanged);
    subscriptions_.add(core_, this, &Model::onAppLaunched);
    subscriptions_.add<PlayerLeft>(core_, [this](const PlayerLeft&) { forgetPlayer(); });
}

void Model::setProperties(const common::StringMap& properties) {
    // Both modes are set before the load, which may publish a LoadUrlResponse carrying gameMode_
    // at once. A missing key gives the default: no game, and back enabled.
    gameMode_ = properties.getValue("gameMode") == "1";
    backEnabled_ = properties.getValue("backEnable") != "0";
    processLoadUrlRequest(properties.getValue("url"), properties.getValue("urlName"),
                          properties.getValue("isDirect") == "1");
}

void Model::start() {
    core_.publish<core::AppStateChanged>(AppState::Running);
}

void Model::stop() {
    core_.publish<core::AppStateChanged>(AppState::Stopped);
    if (view_) view_->stopLoading();
}

void Model::pause() {
    // The game that comes next must not take the end of this load for a failure of its own.
    awaitingPage_ = false;
    if (view_) {
        view_->onAppActiveStateChanged(false);
        // With awaitingPage_ down, onCancelLoading returns true and publishes no failed
        // LoadUrlResponse.
        view_->stopLoading();
        view_->setVisible(false);
    }
    close();
}

void Model::resume() {
    if (!view_) return;
    view_->onAppActiveStateChanged(true);
    view_->setVisible(true);
}

// An empty loadedUrl_ makes isShowing false, so asking for the same URL again loads it instead of
// reporting success at once. hiddenForLogin_ is left alone, because onPortalLogin sets it just
// before calling this and onSessionDataChanged needs it later.
void Model::purge() {
    chain_.clear();
    loadedUrl_.clear();
    gameMode_ = false;
    backEnabled_ = true;
    ignoredInterceptors_ = {};
}

void Model::close() {
    core_.publish<core::CloseApplicationRequest>(core_.getDescriptor().name);
}

// The page goes, with its history, and the next request loads afresh. The modes stay: a game's view waits
// for the next player's init.
void Model::forgetPlayer() {
    chain_.clear();
    loadedUrl_.clear();
    // If awaitingPage_ stayed up, a late cancel would publish a failure with an empty URL, as the
    // chain is already gone.
    leavingPage_ = awaitingPage_ = false;
    if (view_) view_->purge();
}

void Model::onSessionDataChanged(const common::CommonDataEvent& event) {
    if (event.id != common::kSessionInfo) return;
    // Only the step from logged out to logged in shows the view again, and only if a portal login
    // hid it. Storing the new state on every session event keeps repeated events from counting as
    // a login.
    const bool wasLoggedIn = std::exchange(loggedIn_, getIsLogined());
    if (loggedIn_ && !wasLoggedIn && hiddenForLogin_ && view_) view_->setVisible(true);
}

void Model::onAppLaunched(const core::LaunchApplicationResponse& launch) {
    const bool isCashier = launch.appName == common::app_names::kBalancePage ||
                           launch.properties.getValue("urlName") == common::url_keys::kDeposit;
    // The cashier takes the place of a game only when the launch response has a non-zero app id;
    // pages outside game mode stay open.
    if (launch.app.id != 0 && gameMode_ && isCashier) close();
}

// Back

bool Model::goBack() {
    return backEnabled_ && view_ && view_->goBack();
}

// If the view went back, the command ends here and the app stays open. If it could not, the app
// asks to be closed and returns false. With "backEnable" at "0" the view is not even asked: the
// app asks to be closed and returns true, without stopping propagation.
bool Model::onTopBarCommandBack() {
    if (goBack()) {
        topBar_.stopPropagation();
        return true;
    }
    close();
    return !backEnabled_;
}

void Model::handleBackKey() {
    // A game leaves for the main scene at once, without trying the page's history.
    if (gameMode_) return core_.runMainScene();
    if (!goBack()) core_.runPreviousScene();
}

// Settings

void Model::onViewInitialized() {
    if (view_) view_->setInlineMediaPlayback(features().inlineMediaPlayback);
}

std::string Model::getWebFilters() const {
    std::string members;
    for (const auto& [name, pattern] : features().webFilters) {
        // The filters a with /x/ and b with /y/ give 'a':/x/,'b':/y/. The pattern goes in
        // unquoted, so it must bring its own slashes, and neither part is escaped.
        members += (members.empty() ? "'" : ",'") + name + "':" + pattern;
    }
    return members;
}

bool Model::isShowWebPagesLoading() const {
    return gameMode_ || features().showWebPagesLoading;
}

common::GameSpinnerType Model::getGameSpinnerType() const {
    // The configured type counts only for games; other pages get EveryLoad.
    return gameMode_ ? features().gameSpinnerType : common::GameSpinnerType::EveryLoad;
}

bool Model::getIsLogined() const {
    return CommonModel::read<common::SessionInfo>().loggedIn;
}

void Model::closeKeyboard() {
    if (kivra::View* screen = kivra::director().getView()) screen->closeKeyboard();
}

void Model::pauseOpenGL(bool pause) {
    // The interval is the time between frames, so the larger value is the slower rate.
    kivra::director().setAnimationInterval(pause ? kSlowFrameSeconds : kivra::kFrameSeconds);
}

}  // namespace web_view
