/*
 * Formats money with symbols, patterns and locales read from a JSON configuration. init fills
 * three maps, setLocale copies the settings of one locale and setCurrency keeps a code. The
 * getFormattedString overloads hand over to one another: the first supplies the current currency,
 * the second finds its symbol, and the third fills in the pattern. init has to run before
 * setLocale can find a name, and again before setLocale if a changed locale is to take effect;
 * symbols and patterns are looked up afresh for each amount.
 */
#include "common/money/CurrencyFormatterEx.h"

#include "common/json/JsonDynamicObject.h"
#include "common/json/JsonValue.h"
#include "common/money/Amount.h"
#include "common/text/Utils.h"

namespace common {
namespace {

using json_wrapper::JsonDynamicObject;
using json_wrapper::JsonObject;
using JsonString = json_wrapper::JsonValue<std::string>;

// One locale's entry. Its format is not a pattern but the name of one, looked up in patterns_ when
// an amount is written.
struct CurrencySettingItem : JsonObject {
    JsonString decimalSeparator{"decimalSeparator", this};
    JsonString format{"format", this};
    JsonString groupingSeparator{"groupingSeparator", this};
};

// currencies maps a code to its symbol, format a pattern's name to its text, and currencyFormats a
// locale's name to its entry.
struct CurrencySettings : JsonObject {
    JsonDynamicObject<JsonString> currencies{"currencies", this};
    JsonDynamicObject<CurrencySettingItem> currencyFormats{"currencyFormats", this};
    JsonDynamicObject<JsonString> format{"format", this};
};

/// Where the configuration has no symbol for a currency, its code stands apart before the amount,
/// whatever the locale's pattern, so that it never runs into the digits.
constexpr char kCodePattern[] = "#symbol#\u00a0#amount#";

template <class Value>
const Value* lookUp(const std::map<std::string, Value>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

std::string amountText(const CurrencyFormatterEx::Settings& settings, std::int64_t amount) {
    // The minus is part of the number, so the pattern "#symbol##amount#" gives "$-1,234.56".
    return (amount < 0 ? "-" : "") +
           Amount(amount).digits(settings.groupingSeparator, settings.decimalSeparator);
}

std::string withSymbol(std::string pattern, std::string_view symbol, const std::string& amount) {
    // The amount goes in first, so the symbol's own text is not searched for the amount's
    // placeholder.
    Utils::replaceAllStr(pattern, "#amount#", amount);
    Utils::replaceAllStr(pattern, "#symbol#", symbol);
    return pattern;
}

}  // namespace

void CurrencyFormatterEx::init(std::string_view configuration) {
    CurrencySettings settings;
    settings.fromString(configuration);
    // Entries replace those with the same key and leave the rest, so a second configuration adds
    // to the first.
    for (const auto& [code, symbol] : settings.currencies) symbols_[code] = symbol;
    for (const auto& [name, pattern] : settings.format) patterns_[name] = pattern;
    for (const auto& [name, item] : settings.currencyFormats) {
        locales_[name] = {item.decimalSeparator, item.groupingSeparator, item.format};
    }
}

bool CurrencyFormatterEx::setCurrency(const std::string& code) {
    // Kept even when the code is unknown, so a symbol that a later init brings applies without
    // another call here.
    currency_ = code;
    return symbols_.contains(code);
}

bool CurrencyFormatterEx::setLocale(const std::string& name) {
    const Settings* settings = lookUp(locales_, name);
    if (settings) settings_ = *settings;
    return settings != nullptr;
}

std::string CurrencyFormatterEx::getFormattedString(std::int64_t amount, bool plain) const {
    return getFormattedString(currency_, amount, plain);
}

std::string CurrencyFormatterEx::getFormattedString(const std::string& currencyCode, std::int64_t amount,
                                                    bool plain) const {
    // A configured but empty symbol also takes this path and gives the bare number, not the code.
    if (const std::string* symbol = lookUp(symbols_, currencyCode))
        return getFormattedString(settings_, *symbol, amount, plain);
    if (plain || currencyCode.empty()) return amountText(settings_, amount);
    return withSymbol(kCodePattern, currencyCode, amountText(settings_, amount));
}

std::string CurrencyFormatterEx::getFormattedString(const Settings& settings, std::string_view symbol,
                                                    std::int64_t amount, bool plain) const {
    const std::string number = amountText(settings, amount);
    const std::string* pattern = lookUp(patterns_, settings.format);
    // A pattern name without a pattern is no error: the number is returned alone.
    if (plain || symbol.empty() || settings.format.empty() || !pattern) return number;
    return withSymbol(*pattern, symbol, number);
}

}  // namespace common
