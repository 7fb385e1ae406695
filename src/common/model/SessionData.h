#pragma once

// The entries of the session data that the apps share. CommonModel holds one of each.

#include <string>
#include <vector>

#include "contract/IData.h"
#include "contract/StringMap.h"

namespace common {

enum EntryId : int {
    kAppInfo = 0,
    kSessionInfo = 1,
    kUserSettingsInfo = 2,
    kPushInfo = 3,
    kSessionInfoEx = 4,
    kAppsFlyerInfo = 5,
    kDemoPlayFeatureInfo = 6,
    kBindingsInfo = 7,
};

/// Published on the bus after an entry was written.
struct CommonDataEvent : core::IData {
    explicit CommonDataEvent(int entryId) : id(entryId) {}

    int id;
};

/// The base of every entry.
struct CommonDataType : core::IData {};

/// When a web game shows a spinner over a page that is loading.
enum class GameSpinnerType { Never = 0, FirstLoad = 1, EveryLoad = 2 };

/// How the web view behaves.
struct AppFeatures {
    bool showWebPagesLoading = true;
    bool inlineMediaPlayback = false;
    StringMap webFilters;
    GameSpinnerType gameSpinnerType = GameSpinnerType::EveryLoad;
};

/// What the host said about itself.
struct AppInfo : CommonDataType {
    static constexpr EntryId kId = kAppInfo;

    std::string brand;
    std::string language;
    std::string defaultLanguage;
    std::string languageCulture;
    std::string ip;
    std::string skinCode;
    std::string ipCountryCode;
    int providerId = 0;
    AppFeatures features;
    /// The currency while no player is logged in.
    std::string defaultCurrency = "USD";
    /// The cultures that the game server accepts; empty when it accepts them all.
    std::vector<std::string> gameServerCultures;
    std::string gameBaseUrl;
};

/// What the host said about the player.
struct SessionInfo : CommonDataType {
    static constexpr EntryId kId = kSessionInfo;

    std::string accountName;
    std::string currencyCode;
    std::string screenName;
    std::string countryCode;
    std::string ssoToken;
    std::string sessionId;
    std::string sessionKey;
    std::string userToken;
    std::string nameIdentifier;
    int workflow = 0;
    /// From the host's "init" until its "reset" or "logout".
    bool loggedIn = false;
};

struct UserSettingsInfo : CommonDataType {
    static constexpr EntryId kId = kUserSettingsInfo;

    int soundState = 1;
};

struct PushInfo : CommonDataType {
    static constexpr EntryId kId = kPushInfo;
};

/// The URL variables "DS_LOGINID" and "DS_JOSSO".
struct SessionInfoEx : CommonDataType {
    static constexpr EntryId kId = kSessionInfoEx;

    std::string dsLoginId;
    std::string dsJosso;
};

struct AppsFlyerInfo : CommonDataType {
    static constexpr EntryId kId = kAppsFlyerInfo;

    /// The URL argument "wm", which names the campaign that brought the player.
    std::string wm;
};

struct BaseFeatureInfo : CommonDataType {
    std::string featureName;
};

struct DemoPlayFeatureInfo : BaseFeatureInfo {
    static constexpr EntryId kId = kDemoPlayFeatureInfo;

    DemoPlayFeatureInfo();
};

}  // namespace common
