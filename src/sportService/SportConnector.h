#pragma once

#include <memory>
#include <string>

#include "common/model/SessionDataHelper.h"
#include "contract/Subscription.h"
#include "sportService/pods/InboundPods.h"
#include "sportService/pods/OutboundPods.h"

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

    /// Until this is called, accepted messages go nowhere. False for a null core. Each call begins afresh,
    /// as after a start: the next reset notice goes to the host.
    bool init(core::ICore* core);

    /// Any thread may call it. Every text gets exactly one acknowledgement; a refused one changes nothing.
    void messageFromSport(const std::string& text);
    static void messageToSport(const ToSportMessage& message);

private:
    /// Reads the text into the message and gives the acknowledgement's verdict.
    static SportError judge(FromSportMessage& message, const std::string& text);
    /// On the host's thread.
    static void notePlayer(const FromSportMessage& message);
    void accept(const std::shared_ptr<FromSportMessage>& message);
    /// Whether the message ends the session of the player whom the host named last.
    bool endsSession(const FromSportMessage& message) const;
    void forgetPlayer(core::ICore& core);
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
