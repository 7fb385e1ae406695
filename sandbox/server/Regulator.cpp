/*
 * Hooks a gate, two endpoints and a control into the casino, and carries a test's orders through
 * them. An order waits in one of two slots, and whoever reads a slot empties it, so each order
 * serves once and a newer one replaces an unread one. The callbacks are bound to this object,
 * which must stay at its address while they can be called.
 */
#include "sandbox/server/Regulator.h"

#include <algorithm>

namespace table_server {
namespace {

bool isChoice(const JsonView& entry) {
    // Tests that both ids are present as integers, not their values: an id of 0 passes.
    return entry["FeatureId"].integer() && entry["ActionId"].integer();
}

}  // namespace

Regulator::Regulator(Casino& casino) : casino_(casino) {
    casino.setGate([this](int) { return interrupt(); });
    casino.addBoundEndpoint("GAME_SERVER_FEATURE_STATUS", "featureStatus", "?game=%GAME_TYPE_ID%",
                            std::bind_front(&Regulator::takeReport, this));
    // A poll has no header lines for the player, so the token travels in its URL.
    casino.addBoundEndpoint("GAME_SERVER_CHECK_FEATURE_STATUS", "checkFeatureStatus",
                            "?game=%GAME_TYPE_ID%&token=%PLAYER_TOKEN%",
                            std::bind_front(&Regulator::answerPoll, this));
    casino.server().addControl("regulation", std::bind_front(&Regulator::control, this));
}

std::optional<Json> Regulator::control(const JsonView& order) {
    // When an order has both members, "StatusInfo" is taken and "Updates" is ignored.
    if (order["StatusInfo"].exists()) {
        statusInfo_ = order["StatusInfo"].toJson();
    } else if (order["Updates"].exists()) {
        updates_ = order["Updates"].toJson();
    } else {
        return std::nullopt;
    }
    return Json();
}

std::optional<Reply> Regulator::interrupt() {
    const std::optional<Json> records = std::exchange(statusInfo_, std::nullopt);
    if (!records) return std::nullopt;
    return Reply::error(Error::Regulation, "The player must answer first.").with("StatusInfo", *records);
}

Reply Regulator::takeReport(const Call& call) const {
    if (!casino_.isAuthorised(call)) return Reply::error(Error::SessionExpired, "The session has expired.");
    const std::vector<JsonView> choices = call.body.elements();
    // A body that is not an array gives no elements either, and all_of() is true of an empty list,
    // hence the separate test.
    if (choices.empty() || !std::ranges::all_of(choices, isChoice)) {
        return Reply::error(Error::BadRequest, "The report is not a list of choices.");
    }
    return {};
}

Reply Regulator::answerPoll(const Call& call) {
    // Comes before the slot is emptied, so a refused poll does not use up the updates.
    if (!casino_.isValidToken(call.argument("token"))) {
        return Reply::error(Error::SessionExpired, "The session has expired.");
    }
    return Reply().with("Updates", std::exchange(updates_, std::nullopt).value_or(Json::array({})));
}

}  // namespace table_server
