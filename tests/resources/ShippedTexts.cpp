/*
 * Finds the text file of an app and a language, parses it and hands its entries to the tests as
 * texts with their font sizes.
 */
#include "tests/resources/ShippedTexts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "sandbox/server/Json.h"

namespace shipped {
namespace {

using table_server::JsonView;

JsonView read(const std::string& app, const std::string& language) {
    const std::string folder = fmt::format("RudoruDivor/{}/Localization", app);
    const auto parse = [](const std::string& file) { return JsonView::parse(kivra::files::read(file)); };
    return app == kDialogs ? parse(fmt::format("{}/Common/{}/texts.json", folder, language))["CustomDialog"]
                           : parse(fmt::format("{}/{}.json", folder, language));
}

// An entry is a plain string or a list of text and whole font size: ["Deal",24] gives 24, while
// "Deal" alone keeps the default size. A list with fewer than two elements throws.
common::LanguageManager::Text textOf(const JsonView& entry) {
    if (entry.string()) return {*entry.string()};
    const std::vector<JsonView> sized = entry.elements();
    return {sized.at(0).string().value(), static_cast<float>(sized.at(1).integer().value())};
}

}  // namespace

std::vector<std::string> languages() {
    std::vector<std::string> codes;
    // Counts on da being the last language and on values without gaps from 0.
    for (int index = 0; index <= static_cast<int>(common::LanguageTypeApp::da); ++index) {
        codes.push_back(common::Language::languageToIso2(static_cast<common::LanguageTypeApp>(index)));
    }
    return codes;
}

Texts texts(const std::string& app, const std::string& language) {
    Texts all;
    for (const auto& [key, entry] : read(app, language).members()) all[key] = textOf(entry);
    EXPECT_FALSE(all.empty()) << app << " has no texts in " << language;
    return all;
}

}  // namespace shipped
