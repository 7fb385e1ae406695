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

struct CurrencySettingItem : JsonObject {
    JsonString decimalSeparator{"decimalSeparator", this};
    JsonString format{"format", this};
    JsonString groupingSeparator{"groupingSeparator", this};
};

struct CurrencySettings : JsonObject {
    JsonDynamicObject<JsonString> currencies{"currencies", this};
    JsonDynamicObject<CurrencySettingItem> currencyFormats{"currencyFormats", this};
    JsonDynamicObject<JsonString> format{"format", this};
};

template <class Value>
const Value* lookUp(const std::map<std::string, Value>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void CurrencyFormatterEx::init(std::string_view configuration) {
    CurrencySettings settings;
    settings.fromString(configuration);
    for (const auto& [code, symbol] : settings.currencies) symbols_[code] = symbol;
    for (const auto& [name, pattern] : settings.format) patterns_[name] = pattern;
    for (const auto& [name, item] : settings.currencyFormats) {
        locales_[name] = {item.decimalSeparator, item.groupingSeparator, item.format};
    }
}

bool CurrencyFormatterEx::setCurrency(const std::string& code) {
    const std::string* symbol = lookUp(symbols_, code);
    if (symbol) symbol_ = *symbol;
    return symbol != nullptr;
}

bool CurrencyFormatterEx::setLocale(const std::string& name) {
    const Settings* settings = lookUp(locales_, name);
    if (settings) settings_ = *settings;
    return settings != nullptr;
}

std::string CurrencyFormatterEx::getFormattedString(std::int64_t amount, bool plain) const {
    return getFormattedString(settings_, symbol_, amount, plain);
}

std::string CurrencyFormatterEx::getFormattedString(const std::string& currencyCode, std::int64_t amount,
                                                    bool plain) const {
    const std::string* symbol = lookUp(symbols_, currencyCode);
    return getFormattedString(settings_, symbol ? *symbol : "", amount, plain);
}

std::string CurrencyFormatterEx::getFormattedString(const Settings& settings, std::string_view symbol,
                                                    std::int64_t amount, bool plain) const {
    const std::string number = (amount < 0 ? "-" : "") +
                               Amount(amount).digits(settings.groupingSeparator, settings.decimalSeparator);
    const std::string* pattern = lookUp(patterns_, settings.format);
    if (plain || symbol.empty() || settings.format.empty() || !pattern) return number;

    std::string text = *pattern;
    Utils::replaceAllStr(text, "#amount#", number);
    Utils::replaceAllStr(text, "#symbol#", symbol);
    return text;
}

}  // namespace common
