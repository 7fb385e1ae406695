/*
 * Builds the roulette's model, view and presenter, ties them together and passes the host app's
 * life cycle on to them. The base app's init comes first, then the resource paths, then the parts,
 * because the model's constructor already loads texts. The static pointer to the current roulette
 * lets code without an app reference, such as the money texts and the sounds, find it.
 */
#include "roulette_app/RouletteApp.h"

#include "common/files/ResourceLoader.h"
#include "contract/GameTypes.h"
#include "roulette_app/model/Model.h"
#include "roulette_app/presenter/Presenter.h"
#include "roulette_app/protocol/RouletteNetwork.h"
#include "roulette_app/view/MainView.h"

namespace roulette_app {

core::IApp* createApp() {
    return new RouletteApp();
}

RouletteApp::RouletteApp() {
    current_ = this;
}

RouletteApp::~RouletteApp() {
    // A scene may hold on to the view for longer.
    if (presenter_) presenter_->uninitialize();
    // With two roulettes alive the pointer may already name the other one, which must then stay
    // current.
    if (current_ == this) current_ = nullptr;
}

bool RouletteApp::init(core::ICore* core, core::AppConfig& config) {
    if (!TableGameApp::init(core, config)) return false;
    getResourceLoader()->setPaths({"fonts", "", "UI", "UI/Background", "Localization", "Sounds"});
    // A repeated init keeps the parts that exist and just fits the view again.
    if (!view_ && !createParts()) return false;
    fitView(config.viewConfig);
    return true;
}

bool RouletteApp::createParts() {
    model_ = createAppModel();
    view_ = createAppView();
    if (!view_) return false;
    presenter_ = std::make_unique<Presenter>(*model_, *view_);
    // Model calls its presenter without a null check, so this has to precede handing the model to
    // the base.
    model_->setPresenter(presenter_.get());
    view_->setPresenter(presenter_.get());
    useModel(*model_);
    return true;
}

void RouletteApp::resume() {
    current_ = this;
    fitView(getAppConfig().viewConfig);
    TableGameApp::resume();
}

kivra::Node* RouletteApp::getView() {
    return view_;
}

void RouletteApp::updateViewConfig(core::AppViewConfig& config) {
    fitView(config);
}

void RouletteApp::fitView(const core::AppViewConfig& config) {
    // A size that arrives before the view exists is ignored; init fits the view once it is there.
    if (view_) view_->updateFrameSize({static_cast<float>(config.width), static_cast<float>(config.height)});
}

int RouletteApp::getGameTypeId() const {
    return static_cast<int>(slider_lobby::ESMItem::Roulette);
}

bool RouletteApp::isOnWheel(int sector) const {
    return model_ && model_->isOnWheel(sector);
}

std::unique_ptr<common::INetworkLayer> RouletteApp::createNetwork() {
    auto network = std::make_unique<RouletteNetwork>();
    // Kept before ownership passes to the caller, since createAppModel dereferences it.
    network_ = network.get();
    return network;
}

std::unique_ptr<Model> RouletteApp::createAppModel() {
    return std::make_unique<Model>(*this, *network_);
}

MainView* RouletteApp::createAppView() {
    return MainView::create(this);
}

}  // namespace roulette_app
