/*
 * Loads the URL interceptors from a JSON file when the provider is constructed, and keeps the
 * usable entries for the model to register when it runs.
 */
#include "sliderwebgame/SettingsProvider.h"

#include "common/json/Json.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace sliderwebgame {
namespace {

namespace json = common::json;

constexpr char kFile[] = "RudoruDivor/System/interceptorsConfig.json";

}  // namespace

bool InterceptedBinding::deserialize(const rapidjson::Value& value) {
    json::read(value, "key", key);
    json::read(value, "allowLoad", allowLoad);
    // Both reads finish before the test below. Joined directly by `||`, a "url" that was found
    // would leave "regexPattern" unread.
    const bool hasUrl = json::read(value, "url", url);
    const bool hasPattern = json::read(value, "regexPattern", regexPattern);
    return !key.empty() && (hasUrl || hasPattern);
}

SettingsProvider::SettingsProvider() {
    loadDataFromFile();
    parseSettings();
}

bool SettingsProvider::checkIfSettingsFileExists() const {
    return kivra::files::exists(kFile);
}

void SettingsProvider::loadDataFromFile() {
    // After a failed parse the document becomes an empty object, not null, so `parseSettings`
    // finds no entries and `checkIfSettingsExists` still gives true.
    if (!kivra::parseJson(kivra::files::read(kFile), document_)) document_.SetObject();
}

void SettingsProvider::parseSettings() {
    for (const json::Value& entry : json::elements(document_)) {
        if (InterceptedBinding interceptor; interceptor.deserialize(entry))
            interceptors_.push_back(interceptor);
    }
}

}  // namespace sliderwebgame
