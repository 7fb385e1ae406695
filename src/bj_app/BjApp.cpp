/*
 * Builds the blackjack game in `init` on top of the table game's own start, and gives the rest of
 * the program access to it through `current_`. The model comes first, then the two controllers
 * that refer to it, and the model builds the scene through them last.
 */
#include "bj_app/BjApp.h"

#include "bj_app/AppModelImpl.h"
#include "bj_app/game/GameControllerImpl.h"
#include "bj_app/protocol/BlackJackNetwork.h"
#include "bj_app/ui/ViewControllerImpl.h"
#include "contract/GameTypes.h"

namespace bj_app {

BjApp::BjApp() {
    current_ = this;
}

BjApp::~BjApp() {
    // Another game may have become current since; if A is made, then B, destroying A must leave B
    // in place.
    if (current_ == this) current_ = nullptr;
}

bool BjApp::init(core::ICore* core, core::AppConfig& config) {
    if (!TableGameApp::init(core, config)) return false;
    getResourceLoader()->setPaths(
        {"fonts", "", "UI", "UI/assets", "UI/Background", "Animation", "Localization", "Cards", "Sounds"});

    // The cast relies on `createNetwork`: an override there must still return a
    // `BlackJackNetwork`.
    model_ = createAppModel(static_cast<BlackJackNetwork&>(*getGameNetwork()));
    controller_ = createGameController();
    view_ = createViewController();
    controller_->setViewController(view_.get());
    view_->setGameController(controller_.get());
    if (!model_->initUI(*controller_, *view_, config.viewConfig)) {
        // The view and the game controller were made with a reference to the model, so the model
        // goes last.
        view_.reset();
        controller_.reset();
        model_.reset();
        return false;
    }
    // Reached only with a finished scene, so a model that is about to be destroyed is not handed
    // to the base.
    useModel(*model_);
    return true;
}

void BjApp::resume() {
    current_ = this;
    TableGameApp::resume();
}

kivra::Node* BjApp::getView() {
    return view_ ? view_->getRootNode() : nullptr;
}

void BjApp::updateViewConfig(core::AppViewConfig& config) {
    if (view_) view_->updateFrameSize({static_cast<float>(config.width), static_cast<float>(config.height)});
}

int BjApp::getGameTypeId() const {
    return static_cast<int>(slider_lobby::ESMItem::Blackjack);
}

std::unique_ptr<common::INetworkLayer> BjApp::createNetwork() {
    return std::make_unique<BlackJackNetwork>();
}

std::unique_ptr<AppModelImpl> BjApp::createAppModel(IDataSourceProvider& network) {
    return std::make_unique<AppModelImpl>(*this, network);
}

std::unique_ptr<GameControllerImpl> BjApp::createGameController() {
    return std::make_unique<GameControllerImpl>(*model_);
}

std::unique_ptr<ViewControllerImpl> BjApp::createViewController() {
    return std::make_unique<ViewControllerImpl>(*model_, *getResourceLoader());
}

core::IApp* createApp() {
    return new BjApp;
}

AppModelImpl* getModel() {
    return BjApp::getApp() ? BjApp::getApp()->getModel() : nullptr;
}

}  // namespace bj_app
