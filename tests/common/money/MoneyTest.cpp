/*
 * Checks how amounts held in whole cents become text, and how decimal amounts become cents and
 * back. The configurable formatter is tried with the shipped configuration, with a broken one and
 * with none at all. It combines two settings, a locale for the separators and the symbol's place
 * and a currency for the symbol, and both stay in force from one call to the next. The fixed
 * formatter and the convertor need no setup and are called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/language/Language.h"
#include "common/money/CurrencyConvertor.h"
#include "common/money/CurrencyFormatter.h"
#include "common/money/CurrencyFormatterEx.h"
#include "engine/files/Files.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

class ShippedCurrencies : public testing::Test {
protected:
    // The formatter gets the configuration's text and not its path. No locale or currency is
    // chosen here, so each test has to set its own.
    ShippedCurrencies() { formatter.init(kivra::files::read("RudoruDivor/CurrencyConfig.json")); }

    test::Stage stage;
    CurrencyFormatterEx formatter;
};

TEST_F(ShippedCurrencies, ReadAsEachLocaleWritesThem) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "USD", "$1,234,567.89"},
        {"de_DE", "EUR", "1.234.567,89\u00a0€"},
        {"cs_CZ", "CZK", "1\u00a0234\u00a0567,89\u00a0Kč"},
        {"nl_NL", "EUR", "€\u00a01.234.567,89"},
        {"tr_TR", "TRY", "₺1.234.567,89"},
    };
    for (const auto& [locale, currency, text] : cases) {
        formatter.setLocale(locale);
        formatter.setCurrency(currency);
        EXPECT_EQ(formatter.getFormattedString(123456789, false), text);
    }
    // The flag leaves the symbol out. The separators are still Turkish, from the last row of the
    // loop.
    EXPECT_EQ(formatter.getFormattedString(1050, true), "10,50");
    // A currency passed with the call replaces the chosen one for the symbol, but the locale still
    // decides the layout: the pound sign goes in front, with a Turkish decimal comma.
    EXPECT_EQ(formatter.getFormattedString("GBP", 1050, false), "£10,50");
    EXPECT_EQ(formatter.getFormattedString("XXX", 1050, false), "XXX\u00a010,50");
}

TEST_F(ShippedCurrencies, ACurrencyWithoutASymbolIsShownAsItsCodeNeverAsThePlayersBefore) {
    const struct {
        const char* locale;
        const char* currency;
        bool listed;
        const char* text;
    } players[] = {
        {"en_US", "GBP", true, "£1,234.56"},       {"en_US", "NZD", false, "NZD\u00a01,234.56"},
        {"de_DE", "EUR", true, "1.234,56\u00a0€"}, {"de_DE", "nzd", false, "nzd\u00a01.234,56"},
        {"de_DE", "", false, "1.234,56"},
    };
    // The order of the rows matters. Each unlisted currency comes after one with a symbol, so a
    // symbol left over from the player before would show up here.
    for (const auto& player : players) {
        // A refusal only means that the currency is not listed. Its code is taken over all the
        // same, in the case it was given, as the nzd row shows.
        EXPECT_EQ(formatter.setCurrency(player.currency), player.listed) << player.currency;
        formatter.setLocale(player.locale);
        EXPECT_EQ(formatter.getFormattedString(123456, false), player.text) << player.currency;
    }
    formatter.setCurrency("NZD");
    EXPECT_EQ(formatter.getFormattedString(100, true), "1,00");
}

TEST_F(ShippedCurrencies, CoverEveryLanguageAndEveryCurrency) {
    for (const char* code : {"ARS", "BGN", "CAD", "CHF", "CZK", "DKK", "EUR", "GBP", "HRK", "HUF", "JPY",
                             "LTL", "LVL", "MXN", "NOK", "PLN", "RON", "RUB", "SEK", "TRY", "USD", "UAH"}) {
        EXPECT_TRUE(formatter.setCurrency(code)) << code;
    }
    EXPECT_EQ(formatter.getFormattedString(100, false), "1.00") << "no symbol until a locale is set";

    // The currency is still UAH, the last one in the list above, so each locale must produce the
    // hryvnia sign. The loop relies on da being the last language of the enum; one added after it
    // would not be covered.
    for (int language = 0; language <= static_cast<int>(LanguageTypeApp::da); ++language) {
        const std::string locale = Language::getLocaleId(static_cast<LanguageTypeApp>(language));
        EXPECT_TRUE(formatter.setLocale(locale)) << locale;
        EXPECT_NE(formatter.getFormattedString(100, false).find("₴"), std::string::npos) << locale;
    }
}

TEST(Money, EveryAmountFormatsExactly) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},
        {5, "0.05"},
        {-5, "-0.05"},
        {99999, "999.99"},
        {100000, "1,000.00"},
        {-100200300, "-1,002,003.00"},
        {Limits::max(), "92,233,720,368,547,758.07"},
        {Limits::min(), "-92,233,720,368,547,758.08"},
    };
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(CurrencyFormatterEx().getFormattedString(cents, false), text);
}

TEST(Money, ABrokenConfigurationLeavesBareAmountsAndTheCurrencysCode) {
    // The texts go from nothing at all, through cut-off JSON and a root of the wrong type, to an
    // object whose members have the wrong types.
    for (const char* text : {"", "{", "[]", R"({"currencies":7,"currencyFormats":[],"format":null})"}) {
        CurrencyFormatterEx formatter;
        formatter.init(text);
        EXPECT_EQ(formatter.getFormattedString(123456, false), "1,234.56");
        EXPECT_FALSE(formatter.setCurrency("EUR"));
        EXPECT_FALSE(formatter.setLocale("de_DE"));
        // Both setters returned false, yet the code is remembered and shown in front, while the
        // default separators stay.
        EXPECT_EQ(formatter.getFormattedString(123456, false), "EUR\u00a01,234.56");
    }
}

TEST(Money, TheFixedFormatKnowsThreeSymbols) {
    using CurrencyFormatter::moneyToString;
    EXPECT_EQ(moneyToString(-123456, "EUR"), "- 1,234.56€");
    EXPECT_EQ(moneyToString(-123456, "CHF"), "- 1,234.56");
    EXPECT_EQ(moneyToString(5, "GBP"), "£0.05");
    // Negating the lowest int would overflow, so this amount checks that the sign is split off
    // without doing so.
    EXPECT_EQ(moneyToString(std::numeric_limits<int>::min(), "USD"), "- $21,474,836.48");
    // Codes are compared by case, so the lower-case one counts as unknown and gets no symbol.
    EXPECT_EQ(moneyToString(5, "usd"), "0.05");
    // The decimals are cut off and not rounded, or the result would end in 568.
    EXPECT_EQ(CurrencyFormatter::InsertCommas("1234567.891"), "1,234,567");
}

TEST(Money, ChipLabelsAreAsShortAsTheyCanBe) {
    // Trailing zeros are dropped, and shortening starts at 1,000 whole units, which is 100000
    // cents. Further digits are cut: 123456 cents are 1234.56, or 1.23456 thousand, and become
    // 1.234K. Rounding would turn 99999900 cents into more than three digits before the K if fewer
    // decimals were kept.
    const std::tuple<int, bool, const char*> cases[] = {
        {1000, false, "10"},        {150, false, "1.5"},          {-105, false, "1.05"},
        {123456, false, "1234.56"}, {99950, true, "999.5"},       {100000, true, "1K"},
        {123456, true, "1.234K"},   {99999900, true, "999.999K"}, {250000000, true, "2.5M"},
    };
    for (const auto& [cents, abbreviate, text] : cases)
        EXPECT_EQ(CurrencyFormatter::centsToDollars(cents, abbreviate), text);
}

TEST(Money, ConversionLosesNoCent) {
    using CurrencyConvertor::convert;
    // In binary floating point 19.99 times 100 comes out just below 1999, so plain truncation
    // would lose a cent.
    EXPECT_EQ(convert(19.99), 1999);
    // Covers each cent from -100.00 to 100.00 in both directions and stops at the first mismatch.
    for (std::int64_t cents = -10'000; cents <= 10'000; ++cents) ASSERT_EQ(convert(convert(cents)), cents);
    // Casting a double that does not fit, or one that is not a number, to an integer is undefined
    // in C++, so the limits and zero are fixed results.
    EXPECT_EQ(convert(1e300), Limits::max());
    EXPECT_EQ(convert(-1e300), Limits::min());
    EXPECT_EQ(convert(std::nan("")), 0);
}

}  // namespace
}  // namespace common
