#pragma once

#include "common/language/LanguageListener.h"
#include "common/language/LanguageManager.h"
#include "contract/Singleton.h"

namespace roulette_app {

/// The texts of whichever roulette ran last.
class LangManager : public common::LanguageManager, public Singleton<LangManager> {
public:
    std::string getString(std::string_view key) const { return getStringByKey(key); }
    /// The font size is 0 when the text has none of its own.
    std::string getString(std::string_view key, float& fontSize) const {
        return getStringByKey(key, fontSize);
    }
};

inline std::string localized(std::string_view key) {
    return LangManager::GetInstance()->getString(key);
}

template <class Widget>
using ILanguageClient = common::LanguageListener<Widget>;

}  // namespace roulette_app
