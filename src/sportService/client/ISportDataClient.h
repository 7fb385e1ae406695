#pragma once

#include "sportService/pods/InboundPods.h"

namespace sport_service {

class ISportProvider;

/// What an app hears from the host. For one message the calls come in the order below, the command last.
class ISportDataClient {
public:
    virtual void setSportProvider(ISportProvider* provider) = 0;

    virtual void onAppInfo(const AppInfo& info) = 0;
    virtual void onLoginInfo(const HostLogin& login) = 0;
    virtual void onScoreBoardInfo(const SportScore& score) = 0;
    virtual void onHintInfo(HintPositionType position) = 0;
    virtual void onGameVisible(bool visible) = 0;

    /// A command stays pending until the app answers it through its ISportProvider.
    virtual void onCommandInit(int gameTypeId) = 0;
    virtual void onCommandLogout(int gameTypeId) = 0;
    virtual void onCommandReset(int gameTypeId) = 0;

protected:
    ~ISportDataClient() = default;
};

}  // namespace sport_service
