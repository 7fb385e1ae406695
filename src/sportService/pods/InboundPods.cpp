/*
 * Reads the host's pods out of JSON. Each DeserializePod is handed the pod's own value by the base
 * class and returns whether the pod counts as present. Words are translated through small tables
 * by understand, and an unknown word ends the read. Fields stored before that point keep their new
 * values, so the presence flag, not a field, tells whether a pod was read.
 */
#include "sportService/pods/InboundPods.h"

#include "common/json/Json.h"
#include "common/protocol/JsonEntity.h"
#include "common/text/Utils.h"

namespace sport_service {
namespace {

using common::deserializeJsonInt;
using common::deserializeJsonString;

// `text` must be in lower case, since understand compares it with lowered input; an entry with a
// capital would never match.
template <class Meaning>
struct Word {
    std::string_view text;
    Meaning meaning;
};

struct Visibility {
    bool visible;
    HintPositionType hint;
};

// There is no entry for the empty word, so an empty "State" makes the login absent.
constexpr Word<LoginStateType> kLoginStates[] = {{"login", LoginStateType::Login},
                                                 {"logout", LoginStateType::Logout}};
// The empty word is known here, because a game state may carry only a visibility or a game type.
constexpr Word<SportCommand> kCommands[] = {{"", SportCommand::None},
                                            {"reset", SportCommand::Reset},
                                            {"init", SportCommand::Init},
                                            {"logout", SportCommand::Logout}};
// One word sets two things, the visibility and the side of the hint. The empty word means the same
// as "hide", so a state with only a command leaves the panel not visible.
constexpr Word<Visibility> kVisibilities[] = {{"", {false, HintPositionType::Default}},
                                              {"show", {true, HintPositionType::Default}},
                                              {"showleft", {true, HintPositionType::Left}},
                                              {"showright", {true, HintPositionType::Right}},
                                              {"hide", {false, HintPositionType::Default}}};
constexpr Word<bool> kConnections[] = {{"connected", true}, {"disconnected", false}};
constexpr Word<bool> kTruths[] = {{"true", true}, {"false", false}};

/// Stores the meaning of a word written in any case. False, with `meaning` left alone, for an unknown one.
template <class Meaning, std::size_t kCount>
bool understand(const std::string& text, const Word<Meaning> (&words)[kCount], Meaning& meaning) {
    // "ShowLeft" becomes "showleft" and so finds {true, Left}.
    const std::string lowered = common::Utils::toLower(text);
    for (const auto& word : words) {
        if (word.text != lowered) continue;
        meaning = word.meaning;
        return true;
    }
    return false;
}

}  // namespace

// Accepts any object, even an empty one. The fields that an init cannot do without are checked
// later, by validate.
bool AppInfo::DeserializePod(const rapidjson::Value& value) {
    brand_ = deserializeJsonString(value, "Brand");
    language_ = deserializeJsonString(value, "Language");
    ip_ = deserializeJsonString(value, "IP");
    ipCountryCode_ = deserializeJsonString(value, "IPCountryCode");
    gameBaseUrl_ = deserializeJsonString(value, "GameBaseUrl");
    common::deserializeJsonIntArray(value, "RudoruDivor", gameTypeIds_);
    return true;
}

bool HostLogin::DeserializePod(const rapidjson::Value& value) {
    // Comes first, so that an unknown word ends the read before any other field is touched.
    if (!understand(deserializeJsonString(value, "State"), kLoginStates, loginState_)) return false;
    accountName_ = deserializeJsonString(value, "AccountName");
    screenName_ = deserializeJsonString(value, "ScreenName");
    // A code is a word like the others of the host's messages, in any case; the rest of the system knows it
    // in capitals.
    currencyCode_ = common::Utils::toUpper(deserializeJsonString(value, "CurrencyCode"));
    countryCode_ = deserializeJsonString(value, "CountryCode");
    sso_ = deserializeJsonString(value, "SSO");
    sessionId_ = deserializeJsonString(value, "SessionID");
    nameIdentifier_ = deserializeJsonString(value, "NameIdentifier");
    return true;
}

bool KivraGameState::DeserializePod(const rapidjson::Value& value) {
    // Both words are kept as text for the last line, since once translated an empty word can't be
    // told from None or "hide".
    const std::string commandWord = deserializeJsonString(value, "State");
    const std::string visibilityWord = deserializeJsonString(value, "Visible");
    // A local pair, so that an unknown word leaves visible_ and hintPosition_ as they were.
    Visibility visibility{};
    if (!understand(commandWord, kCommands, command_)) return false;
    if (!understand(visibilityWord, kVisibilities, visibility)) return false;
    visible_ = visibility.visible;
    hintPosition_ = visibility.hint;
    deserializeJsonInt(value, "GameType", gameTypeId_);
    // An object that says none of the three is absent: with only a "GameType" of 0, which is
    // kNoGameType, the result is false, and with only a 7 it is true.
    return !commandWord.empty() || !visibilityWord.empty() || gameTypeId_ != kNoGameType;
}

bool NetworkStatus::DeserializePod(const rapidjson::Value& value) {
    // The value is itself the word, not an object with members. The fallback "" is not in the
    // table, so it makes the pod absent.
    return understand(common::json::as<std::string>(value).value_or(""), kConnections, connected_);
}

bool SportScore::DeserializePod(const rapidjson::Value& value) {
    // The flag is expected as the text "true" or "false". Without a known word the height is not
    // read.
    if (!understand(deserializeJsonString(value, "Show"), kTruths, show_)) return false;
    deserializeJsonInt(value, "Height", height_);
    return true;
}

}  // namespace sport_service
