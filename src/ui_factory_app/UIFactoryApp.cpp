/*
 * Brings the dialog service up and takes it down. `init` keeps the core and the view settings,
 * then makes the loader, localizator, view controller and connector in that order, and stops at
 * the first step that fails. The order matters: the view controller's step loads its sprite sheet
 * through the loader, and the connector's step dereferences both the core and the view controller.
 */
#include "ui_factory_app/UIFactoryApp.h"

#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "engine/render/SpriteFrame.h"
#include "ui_factory_app/Connector.h"
#include "ui_factory_app/FactoryLocalizator.h"
#include "ui_factory_app/ViewController.h"

namespace ui_factory_app {

UIFactoryApp::UIFactoryApp() = default;

UIFactoryApp::~UIFactoryApp() {
    // Dialogs register with the localizator, so the controller lets go of them while that instance
    // still exists.
    if (viewController_) viewController_->uninit();
    FactoryLocalizator::DestroyInstance();
    ForgetInstance();
}

bool UIFactoryApp::init(core::ICore* core, core::AppConfig& config) {
    if (!core) return false;
    core_ = core;
    viewConfig_ = config.viewConfig;
    return initLoader() && initLocalizator() && initViewController() && initConnector();
}

kivra::Node* UIFactoryApp::getView() {
    return viewController_ ? viewController_->getRootNode() : nullptr;
}

void UIFactoryApp::updateViewConfig(core::AppViewConfig& config) {
    // The copy comes first because the dialogs, while they update, read the orientation back from
    // this app and not from `config`.
    viewConfig_ = config;
    if (viewController_) viewController_->updateViewConfig(config);
}

bool UIFactoryApp::initLoader() {
    if (loader_) return true;
    loader_ = common::FileHelper::createResourceLoader(core_, true);
    loader_->setPaths({"UI/UIFactory", "Localization/Fonts", "Localization/Common"});
    return true;
}

bool UIFactoryApp::initLocalizator() {
    FactoryLocalizator* localizator = FactoryLocalizator::GetInstance();
    return localizator->isBound() || localizator->init(this);
}

bool UIFactoryApp::initViewController() {
    if (viewController_) return true;
    kivra::spriteFrames().addSheet(loader_->get("Res/DialogsResMap.plist", true));
    viewController_ = std::make_unique<ViewController>(*this);
    return viewController_->init();
}

bool UIFactoryApp::initConnector() {
    if (connector_) return true;
    connector_ = std::make_unique<Connector>(*core_, *viewController_);
    return connector_->init();
}

core::IApp* createApp() {
    return UIFactoryApp::GetInstance();
}

}  // namespace ui_factory_app
