#pragma once

#include <map>
#include <string>
#include <vector>

namespace sport_service {

/// The languages that each brand offers, the first being its default.
class LanguageConfig {
public:
    using Languages = std::vector<std::string>;

    /// The lists of "RudoruDivor/System/UIConfig.json", read on first use. Any thread may ask.
    static const LanguageConfig* GetInstance();

    /// A file that is missing or is not JSON gives false, and leaves every brand without a list.
    bool loadLanguageConfig(const std::string& path);

    /// The brand may be written in any case. Empty for one that is not listed.
    const Languages& getLangs(const std::string& brand) const;
    /// Case matters.
    static bool isLanguageSupported(const Languages& languages, const std::string& language);
    /// The language itself when the brand offers it or has no list; otherwise the brand's default.
    std::string validateLanguage(const std::string& brand, const std::string& language) const;

private:
    std::map<std::string, Languages> byBrand_;
};

}  // namespace sport_service
