/*
 * Maps languages to locale ids and two-letter codes through one array indexed by the enum's value,
 * so a new language needs its locale at the matching index.
 */
#include "common/language/Language.h"

#include <array>

#include "common/text/Utils.h"

namespace common::Language {
namespace {

/// In the order of LanguageTypeApp. Each starts with its language's code.
constexpr std::array<std::string_view, 20> kLocaleIds = {
    "en_US", "de_DE", "cs_CZ", "el_GR", "es_ES", "fr_FR", "hr_HR", "hu_HU", "it_IT", "nl_NL",
    "pl_PL", "pt_BR", "ro_RO", "ru_RU", "sk_SK", "sl_SI", "sv_SE", "tr_TR", "bg_BG", "da_DK",
};

bool isLanguage(LanguageTypeApp language) {
    // A negative value turns into a huge std::size_t, so the one comparison rejects both ends.
    return static_cast<std::size_t>(language) < kLocaleIds.size();
}

}  // namespace

std::string languageToIso2(LanguageTypeApp language) {
    // The check comes first because getLocaleId would answer with English's id for a value that is
    // no language.
    return isLanguage(language) ? getLocaleId(language).substr(0, 2) : "";
}

std::string getLocaleId(LanguageTypeApp language) {
    return std::string(
        kLocaleIds[static_cast<std::size_t>(isLanguage(language) ? language : LanguageTypeApp::en)]);
}

LanguageTypeApp getLanguageTypeByName(std::string_view code) {
    for (std::size_t i = 0; i < kLocaleIds.size(); ++i) {
        const auto language = static_cast<LanguageTypeApp>(i);
        if (Utils::compareNoCase(languageToIso2(language), code)) return language;
    }
    return LanguageTypeApp::en;
}

}  // namespace common::Language
