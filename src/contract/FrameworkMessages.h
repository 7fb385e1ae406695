// The bus messages of the framework itself. "core.AppManagerConnector" answers the requests.

#pragma once

#include <string>
#include <utility>

#include "contract/AppTypes.h"
#include "contract/IData.h"
#include "contract/StringMap.h"

namespace core {

struct AppInstanceCreated : IData {
    AppInstanceCreated(std::string app, std::string launch)
        : appName(std::move(app)), launchName(std::move(launch)) {}

    std::string appName;
    std::string launchName;
};

/// An app's report about itself.
struct AppStateChanged : IData {
    explicit AppStateChanged(AppState reported) : state(reported) {}

    AppState state;
};

/// Ends the engine's director.
struct ShutdownRequest : IData {};

struct AppReadyRequest : IData {
    explicit AppReadyRequest(std::string app) : appName(std::move(app)) {}

    std::string appName;
};

struct AppReadyResponse : IData {
    AppReadyResponse(std::string app, bool isReady) : appName(std::move(app)), ready(isReady) {}

    std::string appName;
    bool ready;
};

/// Makes the framework fit the current scene and the overlays to the visible screen again.
struct ScreenSizeChanged : IData {};

/// Launches a configured app: a service at once, any other into its default scene.
struct LaunchApplicationRequest : IData {
    explicit LaunchApplicationRequest(std::string app, std::string requestTag = {},
                                      common::StringMap appProperties = {})
        : appName(std::move(app)), tag(std::move(requestTag)), properties(std::move(appProperties)) {}

    std::string appName;
    std::string tag;  ///< Chosen by the requester and echoed.
    common::StringMap properties;
};

struct LaunchApplicationResponse : IData {
    AppDescriptor app;  ///< Id 0 when nothing was launched.
    std::string tag;
    std::string appName;
    common::StringMap properties;
};

/// Stops an app and deletes it.
struct CloseApplicationRequest : IData {
    explicit CloseApplicationRequest(std::string app, std::string requestTag = {})
        : appName(std::move(app)), tag(std::move(requestTag)) {}

    std::string appName;
    std::string tag;
};

struct CloseApplicationResponse : IData {
    AppDescriptor app;  ///< Id 0 when nothing was closed.
    std::string appName;
    std::string tag;
};

struct ActiveSceneChanged : IData {
    explicit ActiveSceneChanged(std::string scene) : sceneName(std::move(scene)) {}

    std::string sceneName;
};

/// The host went to the background or came back.
struct AppActivityStateChanged : IData {
    explicit AppActivityStateChanged(bool isActive) : active(isActive) {}

    bool active;
};

struct MemoryWarning : IData {};

/// Something that covers the apps was shown or hidden.
struct UIProviderStatusChanged : IData {};

}  // namespace core
