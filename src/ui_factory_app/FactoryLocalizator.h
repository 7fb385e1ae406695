#pragma once

#include "common/language/Country.h"
#include "common/language/LanguageLocalizator.h"
#include "contract/Singleton.h"

namespace ui_factory_app {

class UIFactoryApp;

/// The dialogs' texts. It loads a language when that is first set.
class FactoryLocalizator : public Singleton<FactoryLocalizator>, public common::LanguageLocalizator {
public:
    /// Binds the app whose folders hold the texts. False for null, and when one is bound already.
    bool init(const UIFactoryApp* app);
    bool isBound() const { return app_ != nullptr; }

    int getCountryType() const { return countryType_; }
    void setCountryType(int type) { countryType_ = type; }

private:
    bool languageNeeded(common::LanguageTypeApp language) override { return loadCommon(language); }
    bool loadCommon(common::LanguageTypeApp language);

    const UIFactoryApp* app_ = nullptr;
    int countryType_ = common::Country::kUnknown;
};

}  // namespace ui_factory_app
