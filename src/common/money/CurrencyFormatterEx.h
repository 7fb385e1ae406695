#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "contract/Singleton.h"

namespace common {

/// The process-wide formatter of money, for the player's currency and locale. Amounts are in the
/// currency's minor unit. Until a locale is set they read "1,234.56", without a symbol. A currency
/// that the configuration does not list is written as its code before the amount, "NZD 1,234.56",
/// whatever the locale.
class CurrencyFormatterEx : public Singleton<CurrencyFormatterEx> {
public:
    struct Settings {
        std::string decimalSeparator = ".";
        std::string groupingSeparator = ",";
        /// The name of the pattern that places the symbol.
        std::string format = "$x";
    };

    /// Adds the symbols, patterns and locales in the text of "CurrencyConfig.json". Anything but a
    /// JSON object changes nothing.
    void init(std::string_view configuration);
    /// False for a code that is not configured, which is then shown as itself. Never keeps the
    /// symbol of the currency before.
    bool setCurrency(const std::string& code);
    /// False, and no change, for a name that is not configured.
    bool setLocale(const std::string& name);

    /// `plain` leaves the symbol out.
    std::string getFormattedString(std::int64_t amount, bool plain) const;
    std::string getFormattedString(const std::string& currencyCode, std::int64_t amount, bool plain) const;
    std::string getFormattedString(const Settings& settings, std::string_view symbol, std::int64_t amount,
                                   bool plain) const;

private:
    std::map<std::string, std::string> patterns_;
    std::map<std::string, std::string> symbols_;
    std::map<std::string, Settings> locales_;
    Settings settings_;
    std::string currency_;
};

}  // namespace common
