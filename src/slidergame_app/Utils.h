// Picking the language of a table picture that has words printed on it.

#pragma once

#include <string>

#include "common/language/Language.h"

namespace common {
class IResourceLoader;
}

namespace slidergame_app::Utils {

/// The first language that the brand offers; empty when it has no list.
std::string getDefaultLanguage(const std::string& brand);
std::string getDefaultLanguage();

/// Such as "de/bg_table.png", for the loader to resolve: in the given language if there is such a
/// picture, or else in the brand's default language, or else in English. Empty without a loader.
std::string getMediaLocalizationPath(common::LanguageTypeApp language, const std::string& brand,
                                     const common::IResourceLoader* loader);

}  // namespace slidergame_app::Utils
