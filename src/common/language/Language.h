#pragma once

#include <string>
#include <string_view>

#include "contract/LanguageTypeApp.h"

namespace common {

/// The codes by which the host, the server and the files name the languages.
namespace Language {

/// "de"; empty for anything that is no language.
std::string languageToIso2(LanguageTypeApp language);
/// "de_DE"; English's for anything that is no language.
std::string getLocaleId(LanguageTypeApp language);
/// The language of a two-letter code in either case; English for an unknown one.
LanguageTypeApp getLanguageTypeByName(std::string_view code);

}  // namespace Language
}  // namespace common
