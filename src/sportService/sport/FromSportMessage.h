/*
 * Holds what one host message said, as pods that are read independently of each other. The getters
 * give const references, so a pod is changed by copying it, editing the copy and handing it back
 * through its setter, as settleLanguage does with the AppInfo.
 */
#pragma once

#include "sportService/pods/InboundPods.h"
#include "sportService/sport/SportBaseMessage.h"

namespace sport_service {

/// A message from the host. Any of its pods may be absent.
class FromSportMessage : public SportBaseMessage {
public:
    // The reference lives only as long as the message.
    const AppInfo& getInfo() const { return info_; }
    void setInfo(AppInfo value) { info_ = std::move(value); }
    const HostLogin& getLoginInfo() const { return login_; }
    void setLoginInfo(HostLogin value) { login_ = std::move(value); }
    const KivraGameState& getGameState() const { return gameState_; }
    void setGameState(KivraGameState value) { gameState_ = std::move(value); }
    const NetworkStatus& getNetworkStatus() const { return networkStatus_; }
    void setNetworkStatus(NetworkStatus value) { networkStatus_ = std::move(value); }
    const SportScore& getScore() const { return score_; }
    void setScore(SportScore value) { score_ = std::move(value); }

private:
    void doDeserialize(const rapidjson::Document& document) override;

    AppInfo info_;
    HostLogin login_;
    // Ask isPresent before acting on its command.
    KivraGameState gameState_;
    NetworkStatus networkStatus_;
    SportScore score_;
};

}  // namespace sport_service
