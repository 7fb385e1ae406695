#pragma once

#include "contract/CoreContainer.h"
#include "contract/FrameworkMessages.h"
#include "contract/IApp.h"
#include "contract/ICore.h"

namespace core {

class AppManagerConnector;
class CoreImpl;

/// The connector's handle.
using CoreContainer = BasicCoreContainer<AppManagerConnector>;

/// The system app "core.AppManagerConnector": the app manager's face on the bus. Apps report their states
/// to it and ask it to launch and close other apps.
class AppManagerConnector final : public ServiceApp {
public:
    explicit AppManagerConnector(CoreImpl& framework) : framework_(framework) {}
    ~AppManagerConnector() override;

    bool init(ICore* core, AppConfig& config) override;

private:
    void onLaunchApplicationRequest(const LaunchApplicationRequest& request);
    void onCloseApplicationRequest(const CloseApplicationRequest& request);
    void onAppStateChanged(const AppStateChanged& report);
    void onShutdownRequest(const ShutdownRequest& request);
    void onAppReadyRequest(const AppReadyRequest& request);
    void onScreenSizeChanged(const ScreenSizeChanged& notice);

    CoreImpl& framework_;
    ICore* core_ = nullptr;
    Subscriptions subscriptions_;
};

}  // namespace core
