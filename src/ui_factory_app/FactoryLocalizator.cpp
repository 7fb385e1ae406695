/*
 * Loads the dialogs' texts, one file per language, through the loader of the app bound by init.
 */
#include "ui_factory_app/FactoryLocalizator.h"

#include <fmt/core.h>

#include "common/files/ResourceLoader.h"
#include "ui_factory_app/UIFactoryApp.h"

namespace ui_factory_app {

bool FactoryLocalizator::init(const UIFactoryApp* app) {
    // The first app bound stays bound. It is not owned, so it must outlive its use here.
    if (!app || app_) return false;
    app_ = app;
    return true;
}

bool FactoryLocalizator::loadCommon(common::LanguageTypeApp language) {
    if (!app_) return false;
    const std::string name = fmt::format("Localization/Common/{}/texts.json", languageToIso2(language));
    return loadFile(language, app_->getLoader()->find(name, true), "Common");
}

}  // namespace ui_factory_app
