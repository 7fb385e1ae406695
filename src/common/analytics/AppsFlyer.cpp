/*
 * Turns registrations, deposits and bets into attribution events and publishes them on the core's
 * bus, all through the static send().
 */
#include "common/analytics/AppsFlyer.h"

#include <fmt/core.h>

#include "common/analytics/LogEvent.h"
#include "common/model/CommonModel.h"
#include "contract/ICore.h"

namespace common {

bool AppsFlyer::init(core::ICore* core) {
    core_ = core;
    // Only a pointer is kept, so the currency is read when each event is reported.
    session_ = &CommonModel::read<SessionInfo>();
    return core_ != nullptr;
}

void AppsFlyer::registration() const {
    report("registration", "");
}
void AppsFlyer::deposit() const {
    report("deposit", "");
}
void AppsFlyer::bet(double amount) const {
    // Drops trailing zeros: 2.50 is sent as 2.5.
    report("betplacement", fmt::format("{:g}", amount));
}

void AppsFlyer::send(core::ICore* core, const std::string& currency, const std::string& eventName,
                     const std::string& value) {
    // Needed even after init(), which sets the session although the core is null.
    if (!core) return;
    LogEvent event;
    event.action = "send";
    event.subKind = LogEvent::SubKind::Attribution;
    event.data = {.name = eventName, .currency = currency, .pairs = {{.key = eventName, .value = value}}};
    core->publish(std::move(event));
}

void AppsFlyer::report(const std::string& eventName, const std::string& value) const {
    if (session_) send(core_, session_->currencyCode, eventName, value);
}

}  // namespace common
