/*
 * Reads one JSON file of texts into a map and answers lookups by key from it. Loading replaces the
 * whole map, so the texts always belong to one file, and lookups return copies that outlive the
 * next load.
 */
#include "common/language/LanguageManager.h"

#include <fmt/core.h>

#include "common/json/Json.h"
#include "common/language/LanguageLocalizator.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace common {
namespace {

// Accepts both shapes: "Play" gives that text and size 0, while ["Play", 24] gives "Play" and 24.
// If several parts are strings, the last one wins.
LanguageManager::Text textOf(const json::Value& member) {
    LanguageManager::Text result;
    for (const json::Value& part : member.IsArray() ? json::elements(member) : std::span(&member, 1)) {
        if (auto text = json::as<std::string>(part)) result.text = std::move(*text);
    }
    for (const json::Value& part : json::elements(member)) {
        result.fontSize = json::as<float>(part).value_or(result.fontSize);
    }
    return result;
}

}  // namespace

bool LanguageManager::loadLanguage(std::string_view folder, LanguageTypeApp language) {
    // Cleared before parsing, so a failed load leaves no texts although language_ keeps its
    // earlier value.
    texts_.clear();
    const std::string path = fmt::format("{}{}.json", folder, LanguageLocalizator::languageToIso2(language));
    json::Document document;
    if (!kivra::parseJson(kivra::files::read(path), document)) return false;

    // emplace keeps the first of two members with the same name.
    for (const auto& member : json::members(document))
        texts_.emplace(member.name.GetString(), textOf(member.value));
    language_ = language;
    return true;
}

std::string LanguageManager::getStringByKey(std::string_view key, float& fontSize) const {
    const auto found = texts_.find(key);
    const Text text = found == texts_.end() ? Text() : found->second;
    fontSize = text.fontSize;
    return text.text;
}

std::string LanguageManager::getStringByKey(std::string_view key) const {
    float fontSize = 0;
    return getStringByKey(key, fontSize);
}

}  // namespace common
