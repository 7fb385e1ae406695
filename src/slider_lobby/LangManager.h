#pragma once

#include "common/language/LanguageManager.h"
#include "contract/Singleton.h"

namespace slider_lobby {

/// The lobby's texts, in the language of the current game.
class LangManager : public common::LanguageManager, public Singleton<LangManager> {
public:
    std::string getString(std::string_view key) const { return getStringByKey(key); }
    std::string getString(std::string_view key, float& fontSize) const {
        return getStringByKey(key, fontSize);
    }
};

}  // namespace slider_lobby
