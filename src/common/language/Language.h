#pragma once

#include <string>
#include <string_view>

namespace common {

enum class LanguageTypeApp {
    None = -1,
    English = 0,
    German,
    Czech,
    Greek,
    Spanish,
    French,
    Croatian,
    Hungarian,
    Italian,
    Dutch,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Slovenian,
    Swedish,
    Turkish,
    Bulgarian,
    Danish,
};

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
