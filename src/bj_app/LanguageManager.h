#pragma once

#include "common/language/LanguageManager.h"

namespace bj_app {

/// A blackjack game's texts. Each game has its own, so that one never shows the other's.
class LanguageManager : public common::LanguageManager {
public:
    std::string getString(std::string_view key) const { return getStringByKey(key); }
    /// The font size is 0 when the text asks for none.
    std::string getString(std::string_view key, float& fontSize) const {
        return getStringByKey(key, fontSize);
    }
};

}  // namespace bj_app
