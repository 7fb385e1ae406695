/*
 * Ties one app to the data bus: it publishes outgoing messages and holds the single subscription
 * that feeds onSportMessage. The core is held weakly, so this link does not keep it alive.
 */
#include "sportService/sport/SportImpl.h"

#include "contract/ICore.h"
#include "sportService/sport/FromSportMessage.h"
#include "sportService/sport/ToSportMessage.h"

namespace sport_service {

void SportImpl::sendSportMessage(std::unique_ptr<ToSportMessage> message) {
    if (message && getCore()) getCore()->publishData(std::move(message));
}

bool SportImpl::init(core::ICore* core) {
    if (!core) return false;
    setCore(core);
    return addMessageListener();
}

void SportImpl::uninit() {
    removeMessageListener();
    core_.reset();
}

bool SportImpl::addMessageListener() {
    // A subscription that exists is kept, so repeated calls do not add another.
    if (!listener_ && getCore()) listener_ = getCore()->subscribe(this, &SportImpl::onSportMessage);
    return static_cast<bool>(listener_);
}

void SportImpl::setCore(core::ICore* core) {
    if (core) core_ = core->weak();
}

}  // namespace sport_service
