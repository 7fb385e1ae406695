// What a web-view app is told, and tells, over the bus.

#pragma once

#include <string>
#include <utility>

#include "contract/IData.h"
#include "contract/StringMap.h"

namespace web_view {

/// Asks for a page by its URL template or, when that is empty, by its name.
struct LoadUrlRequest : core::IData {
    explicit LoadUrlRequest(std::string address, std::string name = {})
        : url(std::move(address)), urlName(std::move(name)) {}

    std::string url;
    std::string urlName;
};

/// Loads the page that is showing again, with these arguments set in its URL.
struct ReloadUrlRequest : core::IData {
    explicit ReloadUrlRequest(common::StringMap changes) : arguments(std::move(changes)) {}

    common::StringMap arguments;
};

/// Shows the spinner in place of the page, or the page again.
struct SetLoadingMode : core::IData {
    explicit SetLoadingMode(bool isLoading) : loading(isLoading) {}

    bool loading;
};

struct LoadUrlResponse : core::IData {
    LoadUrlResponse(std::string address, bool success, bool inGameMode)
        : url(std::move(address)), succeeded(success), gameMode(inGameMode) {}

    std::string url;
    bool succeeded;
    bool gameMode;
};

/// The page went, or tried to go, to a URL that an interceptor knows.
struct UrlCatched : core::IData {
    UrlCatched(std::string interceptor, std::string address, std::string regex, bool inGameMode)
        : name(std::move(interceptor)),
          url(std::move(address)),
          pattern(std::move(regex)),
          gameMode(inGameMode) {}

    std::string name;
    std::string url;
    std::string pattern;
    bool gameMode;
};

/// A page wants the player to log in, and then to come to this URL.
struct ReturnUrlReceived : core::IData {
    ReturnUrlReceived(std::string interceptor, std::string address)
        : name(std::move(interceptor)), returnUrl(std::move(address)) {}

    std::string name;
    std::string returnUrl;
};

struct GoHome : core::IData {};

/// The host has logged the player out, or names a player of another session: no page of the last one may
/// stay. The browser has been told to forget his sites already.
struct PlayerLeft : core::IData {};

struct ShowLoadingSpinner : core::IData {
    explicit ShowLoadingSpinner(bool shown) : show(shown) {}

    bool show;
};

}  // namespace web_view
