/*
 * Builds the page's model and view and passes the framework's calls on to them. The view is built
 * on the model, which then gets a raw pointer back, so that pointer is cleared before the view is
 * destroyed. A successful init must come first, because start and stop use the model unchecked.
 */
#include "web_view/App.h"

#include <utility>

#include "common/files/FileHelper.h"
#include "common/files/ResourceLoader.h"
#include "common/text/Utils.h"

namespace web_view {

std::optional<bool> App::isShowPanel(const common::StringMap& properties) {
    const std::string& value = properties.getValue("goHomeVisible");
    // Kept apart from "0", so that setProperties leaves the panel as it is when the key is
    // missing.
    if (value.empty()) return std::nullopt;
    return common::Utils::leadingInteger(value) == 1;
}

bool App::init(core::ICore* core, core::AppConfig& config) {
    if (!common::verify(core)) return false;
    initialize(*core, config);
    setProperties(config.properties);
    return true;
}

void App::initialize(core::ICore& core, const core::AppConfig& config) {
    model_ = std::make_unique<Model>(core);
    view_ = std::make_unique<View>(*model_);
    model_->setView(view_.get());
    const auto loader = common::FileHelper::createResourceLoader(&core, /*withSystemFolders=*/false);
    view_->init(*loader, config, isShowPanel(config.properties).value_or(false));
}

void App::setProperties(const common::StringMap& properties) {
    if (!view_) return;
    // The flag is used up only once a view exists, so the call made by init purges nothing.
    if (!std::exchange(firstProperties_, false)) {
        view_->purge();
        model_->purge();
    }
    // An empty map on a later call still purges, but loads nothing.
    if (properties.empty()) return;
    if (const auto show = isShowPanel(properties)) view_->setShowPanel(*show);
    model_->setProperties(properties);
}

bool App::start() {
    model_->start();
    return true;
}

bool App::stop() {
    model_->stop();
    model_->closeKeyboard();
    removeView();
    return true;
}

void App::removeView() {
    model_->setView(nullptr);
    view_.reset();
}

kivra::Node* App::getView() {
    if (view_) return view_->getView();
    model_->goHome();
    model_->close();
    return nullptr;
}

void App::updateViewConfig(core::AppViewConfig& config) {
    if (view_) view_->updateView(config);
}

core::IApp* createApp() {
    return new App;
}

}  // namespace web_view
