/*
 * Checks the lookup of language and country codes and two stores of translated texts. The simpler
 * store holds one language's texts with their sizes. The other loads files per language and
 * searches them by file, group and key, first in the current language and then in the default one.
 * It also tells registered clients when a language is accepted.
 */
#include <gmock/gmock.h>

#include "common/language/Country.h"
#include "common/language/LanguageLocalizator.h"
#include "common/language/LanguageManager.h"
#include "tests/support/TempFolder.h"

namespace common {
namespace {

using enum LanguageTypeApp;

// Codes match in either case. None has the locale of English but no two-letter code of its own.
TEST(Language, UnknownCodesMeanEnglish) {
    EXPECT_EQ(Language::getLanguageTypeByName("PT"), pt);
    EXPECT_EQ(Language::getLocaleId(pt), "pt_BR");
    EXPECT_EQ(Language::getLanguageTypeByName("da"), da);
    EXPECT_EQ(Language::getLanguageTypeByName("xx"), en);
    EXPECT_EQ(Language::getLanguageTypeByName(""), en);
    EXPECT_EQ(Language::getLocaleId(None), "en_US");
    EXPECT_EQ(Language::languageToIso2(None), "");
}

// Codes match in either case, and AD is 20 because a number has no leading zero. The codes cs and
// an still have numbers, while rs and an empty code give -1.
TEST(Country, NumbersAreThoseOfTheServersEdition) {
    const std::pair<const char*, int> cases[] = {{"gb", 826}, {"AD", 20},  {"ZW", 716}, {"cs", 891},
                                                 {"an", 530}, {"sd", 736}, {"rs", -1},  {"", -1}};
    for (const auto& [code, number] : cases) EXPECT_EQ(Country::getCountryTypeByCode(code), number) << code;
}

TEST(LanguageManager, GivesTextsWithTheirSizesAndNoneAfterAFailedLoad) {
    test::TempFolder folder;
    folder.write("en.json", R"({"DEAL": "Deal", "SPIN": ["Old", 12, "Spin", 18.5, null], "ODD": 5})");
    folder.write("de.json", R"({"DEAL": )");
    LanguageManager texts;
    // Starts at 1, so that the 0 expected for ODD must have been written by the call.
    float size = 1;

    ASSERT_TRUE(texts.loadLanguage(folder.path(), en));
    // Of several texts and sizes in one list the last ones count, here \"Spin\" and 18.5.
    EXPECT_EQ(texts.getStringByKey("SPIN", size), "Spin");
    EXPECT_EQ(size, 18.5);
    EXPECT_EQ(texts.getStringByKey("DEAL", size), "Deal");
    EXPECT_EQ(texts.getStringByKey("ODD", size), "");
    EXPECT_EQ(size, 0);

    // A failed load drops the English texts already there, yet the language still reads as
    // English.
    for (const auto brokenOrMissing : {de, fr}) {
        EXPECT_FALSE(texts.loadLanguage(folder.path(), brokenOrMissing));
        EXPECT_EQ(texts.getStringByKey("DEAL"), "");
        EXPECT_EQ(texts.getLanguage(), en);
    }
    EXPECT_TRUE(texts.loadLanguage(folder.path(), static_cast<LanguageTypeApp>(25))) << "reads English";
}

class Localizator : public testing::Test {
protected:
    // Writes the same file each time, so a second load for a language meets a file it already has.
    bool load(LanguageTypeApp language, const std::string& json, bool reload = false) {
        return texts.loadFile(language, folder.write("texts.json", json), "texts", reload);
    }

    // Takes a key, a group and key, or a file, group and key. \"(none)\" tells a missing item from
    // one with an empty text.
    template <class... Names>
    std::string textOf(Names... names) const {
        const LanguageItem* item = texts.getItem(std::string(names)...);
        return item ? item->text : "(none)";
    }

    test::TempFolder folder;
    LanguageLocalizator texts;
};

TEST_F(Localizator, DropsMalformedItemsAndLoadsTheRest) {
    // The text starts with a UTF-8 byte order mark, which must not spoil the parsing. In FULL the
    // unit after 12.5 and the attribute that is not a text are dropped. When a group appears
    // twice, the first KEY stays and MORE is added.
    ASSERT_TRUE(load(en,
                     "\xEF\xBB\xBF"
                     R"({
        "FULL": ["Full", "12.5pt", "Bold.ttf", {"a": "1", "b": 2}, true],
        "NESTED": ["x", []], "EARLY_OBJECT": ["x", {}], "EMPTY": [], "NUMBER": 3,
        "Group": {"KEY": "first", "OBJECT": {}}, "Group": {"KEY": "second", "MORE": "merged"}})"));
    texts.setLanguage(en);

    const LanguageItem* full = texts.getItem("NoGroup", "FULL");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->text, "Full");
    EXPECT_EQ(full->fontSize, 12.5);
    EXPECT_EQ(full->fontName, "Bold.ttf");
    EXPECT_THAT(full->attributes, testing::ElementsAre(testing::Pair("a", "1")));
    // Semicolons separate alternatives, so \"(none)\" here proves that not one of these items was
    // kept.
    EXPECT_EQ(textOf("NESTED;EARLY_OBJECT;EMPTY;NUMBER;OBJECT"), "(none)");
    EXPECT_EQ(textOf("Group", "KEY"), "first");
    EXPECT_EQ(textOf("texts", "Group", "MORE"), "merged");
}

TEST_F(Localizator, TriesEveryAlternativeInTheCurrentLanguageBeforeTheDefault) {
    load(en, R"({"A": "en a", "G": {"C": "en c"}})");
    load(de, R"({"B": "de b"})");
    texts.setDefaultLanguage(en);
    texts.setLanguage(de);

    // German lacks A but has B, and that wins over the English A. The default language gets its
    // turn only after the last alternative.
    EXPECT_EQ(textOf("A;B"), "de b");
    EXPECT_EQ(textOf("A"), "en a");
    EXPECT_EQ(textOf("G", "C"), "en c");
    EXPECT_EQ(textOf("texts", "G", "C"), "en c");
    // C exists only inside G, and naming another group does not find it.
    EXPECT_EQ(textOf("NoGroup", "C"), "(none)");
}

TEST_F(Localizator, ReplacesAFileOnlyOnRequestAndRefusesBrokenOnes) {
    for (const char* broken : {"", "{", "[]"}) EXPECT_FALSE(load(en, broken));
    EXPECT_EQ(texts.getFiles(en), nullptr);

    texts.setLanguage(en);
    load(en, R"({"A": "first"})");
    // Without a reload the call succeeds but keeps the first text, though the file on disk has
    // changed.
    EXPECT_TRUE(load(en, R"({"A": "second"})"));
    EXPECT_EQ(textOf("A"), "first");
    EXPECT_TRUE(load(en, R"({"A": "second"})", true));
    EXPECT_EQ(textOf("A"), "second");
}

TEST(LocalizatorClients, AreToldOfAnAcceptedLanguageWhileTheyLive) {
    struct OnlyGerman : LanguageLocalizator {
        bool languageNeeded(LanguageTypeApp language) override { return language == de; }
    } texts;
    struct Client : ILanguageClient {
        MOCK_METHOD(bool, onLanguageChanged, (), (override));
    };
    Client first, last;
    // A strict mock fails the test on an unexpected call, so it must not be told anything after
    // its removal.
    auto doomed = std::make_unique<testing::StrictMock<Client>>();
    for (Client* client : std::initializer_list<Client*>{&first, &first, doomed.get(), &last})
        texts.registerClient(client);

    // Destroys a later client while the round of calls is running. The last one must still be
    // told, and the false returned here does not make setLanguage fail. Though registered twice,
    // this client is called once.
    EXPECT_CALL(first, onLanguageChanged).WillOnce([&] {
        doomed.reset();
        return false;
    });
    EXPECT_CALL(last, onLanguageChanged).WillOnce(testing::Return(true));
    EXPECT_TRUE(texts.setLanguage(de));
    // A refused language reaches no client, since each expects a single call, and leaves German in
    // place.
    EXPECT_FALSE(texts.setLanguage(fr));
    EXPECT_EQ(texts.getLanguage(), de);
}

}  // namespace
}  // namespace common
