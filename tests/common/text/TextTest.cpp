/*
 * Checks the text helpers: case, replacing, trimming, splitting, dates, format templates, versions
 * and brand names. Helpers that change a string in place run through one small template that
 * returns the changed copy, so each case fits into one expectation. The version reader also needs
 * the global file search path set before it can find its file.
 */
#include <gmock/gmock.h>

#include "common/text/Brands.h"
#include "common/text/StringFormater.h"
#include "common/text/StringUtil.h"
#include "common/text/VersionHelper.h"
#include "contract/StringMap.h"
#include "engine/files/Files.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

template <class Edit, class... Args>
std::string edited(std::string text, Edit edit, Args... args) {
    edit(text, args...);
    return text;
}

TEST(Text, CaseConversionLeavesUtf8Alone) {
    // Only ASCII letters change. '{' follows 'z', and in the next line '[' follows 'Z' and '@'
    // precedes 'A', so the edges of the letter ranges are tested.
    EXPECT_EQ(Utils::toUpper("straße äz{"), "STRAßE äZ{");
    EXPECT_EQ(Utils::toLower("ÄAZ[@"), "Äaz[@");
    EXPECT_TRUE(Utils::compareNoCase("WebView", "wEBvIEW"));
    EXPECT_FALSE(Utils::compareNoCase("Web", "WebView"));
}

TEST(Text, ReplacingNeverLooksInsideAReplacement) {
    EXPECT_EQ(edited("a-b-c", Utils::replaceStr, "-", "+"), "a+b-c");
    EXPECT_EQ(edited("a-b-c", Utils::replaceAllStr, "-", "+"), "a+b+c");
    // A search that went on inside the inserted "ba" would find its "a" again and never end.
    EXPECT_EQ(edited("aa", Utils::replaceAllStr, "a", "ba"), "baba");
    EXPECT_EQ(edited("aaa", Utils::replaceAllStr, "a", ""), "");
    EXPECT_EQ(edited("ab", Utils::replaceAllStr, "", "x"), "ab");
    EXPECT_EQ(edited(R"(a\n\nb\r)", Utils::correctLineEndings), "a\n\nb\r");
}

TEST(Text, TrimsAndCuts) {
    EXPECT_EQ(edited(" \t a b\r\n", Utils::trim), "a b");
    EXPECT_EQ(edited(" \n ", Utils::trim), "");
    EXPECT_EQ(edited("a//", Utils::removeTrailing, '/'), "a/");
    EXPECT_EQ(edited("", Utils::removeTrailing, '/'), "");
    EXPECT_EQ(edited("page?a?b", Utils::removeToEnd, '?'), "page");
    EXPECT_EQ(edited("page", Utils::removeToEnd, '?'), "page");
}

TEST(Text, SplitsLikeALineReaderAndJoinsLikeAPath) {
    // An empty part in the middle counts, but the last separator opens no further part.
    EXPECT_THAT(Utils::split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(Utils::split("", ','), IsEmpty());
    EXPECT_EQ(Utils::toString({"", "a", "", "b"}), "a//b");
}

TEST(Text, AppendsUtf16AsUtf8) {
    // The die lies outside the 16-bit range, so its two surrogates must become one four-byte
    // sequence.
    EXPECT_EQ(edited("x", Utils::appendUnicodeString, u"€🎲"), "x€🎲");
}

TEST(Text, ReadsMicrosoftDatesWithoutTheirZone) {
    // Milliseconds are cut, not rounded, and the zone offset is ignored. Empty brackets give 0;
    // missing or reversed ones give -1.
    const std::pair<const char*, int> cases[] = {
        {"/Date(1500000000999)/", 1500000000},
        {"/Date(1500000000000+0200)/", 1500000000},
        {"/Date(1500000000000-0500)/", 1500000000},
        {"/Date()/", 0},
        {"/Date(1500", -1},
        {")1500(", -1},
        {"", -1},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(Utils::convertMicrosoftDateFormatToSec(text), seconds) << text;
}

TEST(Text, FormatsTimesAndReplacesAFormatItCannotTrust) {
    EXPECT_EQ(StringUtil::GMTTimeToString("%F %T", 86400 + 61), "1970-01-02 00:01:01");
    for (const char* format : {"", "%Q", "100%", "%%"}) {
        EXPECT_EQ(StringUtil::GMTTimeToString(format, 0), "Thu Jan  1 00:00:00 1970") << format;
    }
    EXPECT_EQ(StringUtil::timeToString("", std::tm{}), "");
    // With a 64-bit time_t this year does not fit the int in tm, so there is no date to format.
    EXPECT_EQ(StringUtil::GMTTimeToString("%F", std::numeric_limits<std::time_t>::max()), "");
}

TEST(StringMap, MergingKeepsItsOwnValues) {
    StringMap map{{"b", "2"}, {"a", "9"}};
    map.merge({{"a", "1"}, {"c", "3"}});
    EXPECT_EQ(map.toString(), "[a: 9, b: 2, c: 3]");
    EXPECT_EQ(map.getValue("d"), "");
    EXPECT_EQ(StringMap().toString(), "[]");
}

TEST(StringFormater, FillsWhatIsSetAndKeepsTheRestUnlessForced) {
    StringFormater formater("x%one%y%two%z%one% 5%");
    EXPECT_TRUE(formater.setValue("one", "%two%"));
    EXPECT_FALSE(formater.setValue("three", "3"));

    // The inserted %two% is not expanded in its turn. Forcing removes the unset %two% of the
    // pattern but not the inserted one, and the last percent sign, having no partner, stays.
    EXPECT_EQ(formater.create(), "x%two%y%two%z%two% 5%");
    EXPECT_EQ(formater.create(true), "x%two%yz%two% 5%");
    EXPECT_EQ(formater.pattern(), "x%one%y%two%z%one% 5%");
    EXPECT_THAT(formater.getValuesNames(), ElementsAre("one", "two"));
}

TEST(VersionHelper, ComparesNumberByNumber) {
    // 10 beats 9 as a number, an extra part makes an otherwise equal version greater, and letters
    // after the digits do not count.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1}, {"2.0", "2.0.0", -1}, {"3", "3", 0}, {"1.2beta", "1.2", 0}, {"1.x", "1.1", -1},
    };
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(VersionHelper::compareVersions(a, b), order) << a << " " << b;
}

TEST(VersionHelper, ReadsCompletePairsOnceWhateverTheLineBreaks) {
    test::Stage stage;
    // Names and values alternate on the non-empty lines. The second Lobby does not replace the
    // first, and Cut is left out because no line break ends its value.
    stage.writeFile("components.txt", "Casino_App\r\n1.2\n\nLobby\r3\nLobby\n4\nCut\n5");
    kivra::files::setSearchPaths({stage.folder()});

    VersionHelper versions;
    EXPECT_TRUE(versions.init());
    EXPECT_FALSE(versions.init());
    EXPECT_THAT(versions.getVersions(), ElementsAre(Pair("Casino_App", "1.2"), Pair("Lobby", "3")));
    EXPECT_EQ(versions.getMajorVersion(), "1.2");
}

TEST(Brands, NamesKnownBrandsOnly) {
    EXPECT_EQ(Brands::getBrandName(291), "Tessaro");
    EXPECT_EQ(Brands::getLabelName(291), "");
    EXPECT_EQ(Utils::getBrandName(), "");
}

}  // namespace
}  // namespace common
