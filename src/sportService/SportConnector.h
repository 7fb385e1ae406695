#pragma once

#include <memory>
#include <string>

#include "common/model/SessionDataHelper.h"
#include "contract/Subscription.h"
#include "sportService/pods/InboundPods.h"

namespace common {
class IUrlsManager;
}

namespace sport_service {

class FromSportMessage;
class ToSportMessage;

/// The one place where messages cross between the host and the data bus.
///
/// A message from the host is read, judged and acknowledged on the host's own thread, which touches no
/// member. Only then does it cross to the main thread, where all the state lives.
class SportConnector {
public:
    /// Any thread may ask. The instance is never destroyed.
    static SportConnector* GetInstance();

    /// Until this is called, accepted messages go nowhere. False for a null core.
    bool init(core::ICore* core);

    /// Any thread may call it. Every text gets exactly one acknowledgement; a refused one changes nothing.
    void messageFromSport(const std::string& text);
    static void messageToSport(const ToSportMessage& message);

private:
    /// On the host's thread.
    static void notePlayer(const FromSportMessage& message);
    void accept(const std::shared_ptr<FromSportMessage>& message);
    void storeAppInfo(const AppInfo& info);
    void storeLogin(const HostLogin& login);
    void storeGameState(const KivraGameState& state);

    void route(const ToSportMessage& message);
    void answerReset(int gameTypeId);

    std::weak_ptr<core::ICore> core_;
    core::Subscription outbound_;
    common::SessionDataHelper sessionData_;
    bool resetSeen_ = false;
    /// From the host's logout until it names a player again.
    bool loggedOut_ = false;
    KivraGameState lastGameState_;
    HostLogin lastLogin_;
    AppInfo lastAppInfo_;
    std::shared_ptr<common::IUrlsManager> urls_;
};

}  // namespace sport_service
