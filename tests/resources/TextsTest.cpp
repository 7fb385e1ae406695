// Every language has every text, and the fonts have every character.

#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "sandbox/server/Json.h"
#include "tests/resources/ShippedTexts.h"
#include "tests/support/Stage.h"

namespace shipped {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using table_server::JsonView;

const fs::path kRepository = SLIDER_REPOSITORY_DIR;

/// A file itself, or all below a folder.
std::vector<fs::path> filesAt(const fs::path& place) {
    if (!fs::is_directory(place)) return {place};
    // The empty braces are the end iterator. The order of the files is unspecified, which does not
    // matter to callers that only collect.
    return {fs::recursive_directory_iterator(place), {}};
}

/// The string literals of that form in those parts of src/. One that ends in "_" is only a key's start.
std::set<std::string> keysIn(const Names& sources, const std::string& form) {
    // The form is followed by at least one more character, so with "[A-Z]" the literal "OK" is a
    // key but "A" is not.
    const std::regex literal("\"(" + form + "[A-Z0-9_]*[A-Z0-9])\"");
    std::set<std::string> keys;
    for (const std::string& source : sources) {
        for (const fs::path& file : filesAt(kRepository / "src" / source)) {
            // Needs a name of its own: the token iterators point into this string and would dangle
            // on a temporary.
            const std::string code = kivra::files::read(file.string());
            // The 1 selects the group inside the quotes, so the keys come without them.
            keys.insert(std::sregex_token_iterator(code.begin(), code.end(), literal, 1), {});
        }
    }
    return keys;
}

/// All that a player may read, but for the server's own messages.
std::string allWriting() {
    std::string writing;
    for (const fs::path& file : filesAt(kRepository / "resources/texts")) {
        for (const auto& [key, text] : JsonView::parse(kivra::files::read(file.string())).members()) {
            writing += text.string().value();
        }
    }
    const JsonView money = JsonView::parse(kivra::files::read("RudoruDivor/CurrencyConfig.json"));
    for (const auto& [code, symbol] : money["currencies"].members()) writing += symbol.string().value();
    for (const auto& [locale, format] : money["currencyFormats"].members()) {
        // A separator may be a character that none of the texts contains.
        writing += format["groupingSeparator"].string().value();
    }
    return writing;
}

TEST(Texts, EveryKeyInTheCodeHasATextInEveryLanguage) {
    static constexpr char kTableKey[] = "(?:SL|ERROR|GAME_SESSIONS)_";
    // The table's shared sources are listed for each game, so every game's own file must hold
    // those keys. For the dialogs any literal in capitals counts as a key, which is why single
    // files are named there.
    const struct {
        const char* app;
        Names sources;
        const char* form = kTableKey;
    } users[] = {
        {kBlackjack, {"bj_app", "slidergame_app/table"}},
        {kPerfectBlackjack, {"bj_app", "perfect_blackjack_app", "slidergame_app/table"}},
        {kRoulette, {"roulette_app", "slidergame_app/table"}},
        {kEuroRoulette, {"roulette_app", "euro_roulette_app", "slidergame_app/table"}},
        {kLobby, {"slider_lobby"}},
        {kDialogs,
         {"slidergame_app/Popups.cpp", "network/thin_client/ErrorTextKeys.h",
          "network/thin_client/ErrorTextKeys.cpp", "contract/DialogNames.h"},
         "[A-Z]"},
    };
    const test::Stage stage;
    for (const auto& user : users) {
        const std::set<std::string> keys = keysIn(user.sources, user.form);
        // With no keys found, the loops below would pass without checking anything.
        EXPECT_FALSE(keys.empty()) << user.app;
        for (const std::string& language : languages()) {
            Texts all = texts(user.app, language);
            for (const std::string& key : keys) {
                // Looking up a missing key inserts an empty text, so a missing text and an empty
                // one fail alike.
                EXPECT_NE(all[key].text, "") << user.app << " lacks " << key << " in " << language;
            }
        }
    }
}

TEST(Texts, TheFontsHaveEveryLetterAndEveryCurrencySign) {
    const test::Stage stage;
    std::set<char32_t> characters;
    // The layout serves only to split the UTF-8 text into characters, so its font and size are of
    // no interest.
    for (const auto& letter : kivra::layOut(allWriting(), {kivra::Font::get(""), 1}).letters) {
        characters.insert(letter.code);
    }
    // A Hungarian, a Cyrillic and a Greek letter and the lira sign show that the texts and
    // currencies were really gathered.
    EXPECT_THAT(characters, testing::IsSupersetOf({U'ő', U'Ж', U'Ω', U'₺'}));

    for (const char* file :
         {"fonts/default.ttf", "RudoruDivor/fonts/RobotoCondensed-Light.ttf",
          "RudoruDivor/fonts/RobotoCondensed-Regular.ttf", "RudoruDivor/fonts/RobotoCondensed-Bold.ttf"}) {
        const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
            TTF_OpenFont(kivra::files::find(file).c_str(), 20), TTF_CloseFont);
        // Stops here because the lookups below need an open font.
        ASSERT_TRUE(font) << file;
        for (const char32_t code : characters) {
            // The plus turns the character into a number, so the lira sign is printed as U+20ba.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), code)) << file << " lacks U+" << std::hex << +code;
        }
    }
}

}  // namespace
}  // namespace shipped
