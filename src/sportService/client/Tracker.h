#pragma once

#include <cstdint>
#include <string>

#include "common/protocol/ErrorState.h"
#include "contract/Singleton.h"
#include "sportService/pods/OutboundPods.h"
#include "sportService/sport/SportImpl.h"

namespace sport_service {

/// Sends analytics records to the host, in the name of the app whose client ran or resumed last. Records
/// without a game type do not reach the host. Ask for the instance at each use: a client destroys it.
class Tracker : public Singleton<Tracker>, public SportImpl {
public:
    using SportImpl::init;

    /// False for a null core.
    bool init(core::ICore* core, int gameTypeId);
    void uninit() override;
    void onSportMessage(const FromSportMessage&) override {}

    void setEnabled(bool enabled) { enabled_ = enabled; }

    void sendError(const common::ErrorState& error);
    void sendEvent(const std::string& name);
    /// An amount above 0, in minor units, goes along as the formatted "Bet".
    void sendEvent(const std::string& name, std::int64_t amount, const std::string& currencyCode);
    void sendPage(const std::string& name);
    /// Sends the record as it stands, even while the tracker is disabled.
    void sendToSport(const TrackerEvent& event);

private:
    void record(TrackerMsgType type, const std::string& name, TrackerData extras = {});

    int gameTypeId_ = kNoGameType;
    bool enabled_ = true;
};

}  // namespace sport_service
