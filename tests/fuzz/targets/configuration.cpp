// The configuration files and the texts, as the library starts on them and shows them. An input is an object:
// the content of files that take the place of the resources, by name, and a Session's "steps".

#include "sportService/LanguageConfig.h"
#include "tests/fuzz/support/Session.h"

namespace {

constexpr char kUiFile[] = "RudoruDivor/System/UIConfig.json";
constexpr const char* kFiles[] = {
    "RudoruDivor/AppConfig.json",
    "RudoruDivor/CurrencyConfig.json",
    kUiFile,
    "RudoruDivor/SliderLobby/Localization/en.json",
    "RudoruDivor/Bj/Localization/en.json",
    "RudoruDivor/Roulette/Localization/en.json",
    "RudoruDivor/System/Localization/Common/en/texts.json",
};

/// The library reads this file once in a process, so a session would not show it.
void checkLanguages() {
    sport_service::LanguageConfig config;
    config.loadLanguageConfig(kUiFile);
    const auto& offered = config.getLangs("Sandbox");
    fuzz::require(offered.empty() ||
                  config.isLanguageSupported(offered, config.validateLanguage("Sandbox", "de")));
}

}  // namespace

void fuzz::run(std::string_view input) {
    sport_service::LanguageConfig::GetInstance();
    const json::Document document = parse(input);
    for (const char* file : kFiles) {
        if (const json::Value* content = json::find(document, file)) replaceResource(file, textOf(*content));
    }
    checkLanguages();
    if (const json::Value* steps = json::find(document, "steps")) Session().play(*steps);
}
