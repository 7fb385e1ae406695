/*
 * Builds analytics records and sends them to the host under the game type given to init. The named
 * senders all go through record, which drops the record while the tracker is disabled and adds the
 * game type to its details. sendToSport then wraps the event in a message and gives that message
 * away.
 */
#include "sportService/client/Tracker.h"

#include "common/money/CurrencyFormatter.h"
#include "sportService/sport/ToSportMessage.h"

namespace sport_service {

// A null core changes nothing: an earlier core and game type stay in place.
bool Tracker::init(core::ICore* core, int gameTypeId) {
    if (!core) return false;
    setCore(core);
    gameTypeId_ = gameTypeId;
    return true;
}

void Tracker::uninit() {
    SportImpl::uninit();
    gameTypeId_ = kNoGameType;
}

void Tracker::sendError(const common::ErrorState& error) {
    TrackerData extras;
    extras.setData({{"ErrorDescription", error.getErrorDesc()}});
    // The id goes into the integer map and the description into the text map; both end up in the
    // one "Extras" object.
    extras.addData("ErrorId", error.getErrorId());
    record(TrackerMsgType::Error, "Error", std::move(extras));
}

void Tracker::sendEvent(const std::string& name) {
    record(TrackerMsgType::Event, name);
}

void Tracker::sendEvent(const std::string& name, std::int64_t amount, const std::string& currencyCode) {
    TrackerData extras;
    // With an amount of 0 or less the event still goes out, just without "Bet".
    if (amount > 0) extras.setData({{"Bet", common::CurrencyFormatter::moneyToString(amount, currencyCode)}});
    record(TrackerMsgType::Event, name, std::move(extras));
}

void Tracker::sendPage(const std::string& name) {
    record(TrackerMsgType::Page, name);
}

void Tracker::sendToSport(const TrackerEvent& event) {
    auto message = std::make_unique<ToSportMessage>();
    message->setTracker(event);
    message->setGameTypeId(gameTypeId_);
    sendSportMessage(std::move(message));
}

void Tracker::record(TrackerMsgType type, const std::string& name, TrackerData extras) {
    if (!enabled_) return;
    // addData does not overwrite, so a "GameType" already among the extras would stay.
    extras.addData("GameType", gameTypeId_);
    TrackerEvent event;
    event.setType(type);
    event.setName(name);
    event.setData(std::move(extras));
    sendToSport(event);
}

}  // namespace sport_service
