#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/language/Language.h"

namespace common {

/// An app's texts in one language. The file is a JSON object whose members are a text, or an array of
/// a text and a font size.
class LanguageManager {
public:
    virtual ~LanguageManager() = default;

    /// Reads "<folder><code>.json"; the folder ends with a slash. After a failure there are no texts.
    bool loadLanguage(std::string_view folder, LanguageTypeApp language);
    /// The language of the last load that succeeded.
    LanguageTypeApp getLanguage() const { return language_; }

    /// Empty for an unknown key. The font size is 0 when the text has none.
    std::string getStringByKey(std::string_view key, float& fontSize) const;
    std::string getStringByKey(std::string_view key) const;

    struct Text {
        std::string text;
        float fontSize = 0;
    };

private:
    std::map<std::string, Text, std::less<>> texts_;
    LanguageTypeApp language_ = LanguageTypeApp::None;
};

}  // namespace common
