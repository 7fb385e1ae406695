// The built text files of every language, read as the apps read them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/language/LanguageManager.h"

namespace shipped {

/// By key.
using Texts = std::map<std::string, common::LanguageManager::Text>;

// Whose texts and scenes: each is a folder below "RudoruDivor".
inline constexpr char kBlackjack[] = "Bj";
inline constexpr char kPerfectBlackjack[] = "PerfectBlackjack";
inline constexpr char kRoulette[] = "Roulette";
inline constexpr char kEuroRoulette[] = "EuroRoulette";
inline constexpr char kLobby[] = "SliderLobby";
inline constexpr char kDialogs[] = "System";

/// The two-letter codes of all that the library speaks.
std::vector<std::string> languages();
/// Needs a Stage. The test fails when there are none.
Texts texts(const std::string& app, const std::string& language);

}  // namespace shipped
