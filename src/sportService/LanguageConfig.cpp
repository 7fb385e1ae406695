/*
 * Reads each brand's list of languages from a JSON file and settles which language a brand is
 * shown in.
 */
#include "sportService/LanguageConfig.h"

#include <algorithm>

#include "common/json/Json.h"
#include "common/text/Utils.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace sport_service {

namespace json = common::json;

const LanguageConfig* LanguageConfig::GetInstance() {
    // The language runs this initialiser once, and other threads wait until the file is loaded.
    // The object is const afterwards, so reading it needs no lock.
    static const LanguageConfig* const instance = [] {
        auto* config = new LanguageConfig;
        config->loadLanguageConfig("RudoruDivor/System/UIConfig.json");
        return config;
    }();
    return instance;
}

bool LanguageConfig::loadLanguageConfig(const std::string& path) {
    // Clearing first means that a failed load leaves nothing of an earlier one.
    byBrand_.clear();
    json::Document document;
    if (!kivra::parseJson(kivra::files::read(path), document)) return false;
    const json::Value* brands = json::find(document, "Languages");
    if (!brands) return true;
    for (const auto& brand : json::members(*brands)) {
        Languages languages;
        for (const json::Value& code : json::elements(brand.value)) {
            if (code.IsString()) languages.emplace_back(code.GetString());
        }
        // Names are stored as written but looked up in capitals, so a brand must be in capitals in
        // the file to be found. Of two equal names, the first is kept.
        byBrand_.emplace(brand.name.GetString(), std::move(languages));
    }
    return true;
}

const LanguageConfig::Languages& LanguageConfig::getLangs(const std::string& brand) const {
    static const Languages none;
    const auto found = byBrand_.find(common::Utils::toUpper(brand));
    return found == byBrand_.end() ? none : found->second;
}

bool LanguageConfig::isLanguageSupported(const Languages& languages, const std::string& language) {
    return std::ranges::find(languages, language) != languages.end();
}

std::string LanguageConfig::validateLanguage(const std::string& brand, const std::string& language) const {
    const Languages& offered = getLangs(brand);
    // For a brand that offers "en" and "de", "de" stays, while "fr" and "DE" both become "en". The
    // test for an empty list also protects `front`.
    return offered.empty() || isLanguageSupported(offered, language) ? language : offered.front();
}

}  // namespace sport_service
