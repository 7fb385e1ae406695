/*
 * Builds the lobby's model, view, presenter and host client, ties them together and passes the
 * framework's calls on to them. init() must succeed before start(), pause() or resume(), which use
 * those parts directly.
 */
#include "slider_lobby/SliderLobbyApp.h"

#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "contract/FrameworkMessages.h"
#include "slider_lobby/Model.h"
#include "slider_lobby/Presenter.h"
#include "slider_lobby/view/MainView.h"
#include "sportService/sport/SportClient.h"

namespace slider_lobby {

SliderLobbyApp::SliderLobbyApp() = default;
// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
SliderLobbyApp::~SliderLobbyApp() = default;

bool SliderLobbyApp::init(core::ICore* core, core::AppConfig& config) {
    if (!core) return false;
    core_ = core;
    loader_ = common::FileHelper::createResourceLoader(core, false);
    loader_->setPaths({"fonts", "", "UI"});
    // A further init() keeps the parts already built and only renews the loader and the frame
    // size. If the view could not be made, the next init() tries again.
    if (!view_ && !assemble()) return false;
    updateViewConfig(config.viewConfig);
    return true;
}

bool SliderLobbyApp::start() {
    // The model subscribes to the games before the host client starts to run.
    model_->run();
    hostClient_->run();
    core_->publish<core::AppStateChanged>(core::AppState::Running);
    return true;
}

void SliderLobbyApp::pause() {
    model_->pause();
}

void SliderLobbyApp::resume() {
    model_->resume();
}

kivra::Node* SliderLobbyApp::getView() {
    return view_;
}

void SliderLobbyApp::updateViewConfig(core::AppViewConfig& config) {
    if (view_) view_->updateFrameSize(sizeOf(config));
}

bool SliderLobbyApp::assemble() {
    // The order follows the references: the presenter needs model and view, and the host client
    // needs the model.
    model_ = std::make_unique<Model>(*core_);
    view_ = MainView::create(this);
    if (!view_) return false;
    presenter_ = std::make_unique<Presenter>(*model_, *view_);
    model_->setPresenter(*presenter_);
    view_->setPresenter(*presenter_);
    hostClient_ =
        std::make_unique<sport_service::SportClient>(model_.get(), core_, sport_service::kNoGameType);
    model_->setSportProvider(hostClient_.get());
    return true;
}

core::IApp* createApp() {
    return new SliderLobbyApp;
}

}  // namespace slider_lobby
