/*
 * Tries one language's table picture after another with the loader, and falls back to the English
 * path without asking for it.
 */
#include "slidergame_app/Utils.h"

#include "common/files/ResourceLoader.h"
#include "sportService/LanguageConfig.h"

namespace slidergame_app::Utils {
namespace {

std::string tablePictureIn(const std::string& languageCode) {
    return languageCode + "/bg_table.png";
}

}  // namespace

std::string getDefaultLanguage(const std::string& brand) {
    const auto& offered = sport_service::LanguageConfig::GetInstance()->getLangs(brand);
    return offered.empty() ? "" : offered.front();
}

std::string getDefaultLanguage() {
    return "en";
}

std::string getMediaLocalizationPath(common::LanguageTypeApp language, const std::string& brand,
                                     const common::IResourceLoader* loader) {
    if (!loader) return "";
    // For a player in "de" and a brand whose first language is "fr", the tries are
    // "de/bg_table.png" and then "fr/bg_table.png". A brand without languages gives an empty code,
    // which is skipped, as it would ask for "/bg_table.png".
    for (const std::string& code : {common::Language::languageToIso2(language), getDefaultLanguage(brand)}) {
        if (!code.empty() && !loader->find(tablePictureIn(code)).empty()) return tablePictureIn(code);
    }
    return tablePictureIn(getDefaultLanguage());
}

}  // namespace slidergame_app::Utils
