// The ledger's view of regulations.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>

#include "tests/whole/Ledger.h"

namespace whole {
namespace {

using table_server::JsonView;
using Request = test::TableServer::Request;

/// As the library reads an id: a JSON integer that fits 32 bits.
std::optional<int> idIn(const JsonView& value) {
    const auto number = value.integer();
    const bool fits =
        number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

bool hasText(const JsonView& value) {
    return !value.string().value_or("").empty();
}

/// The library has read the answer: a gateway's failure or a lost connection hides the regulation in it.
bool reachesLibrary(const Request& request) {
    return request.status == 200 && request.fault != "fail" && request.fault != "drop" &&
           request.fault != "cutOff";
}

}  // namespace

void Ledger::enterRegulation(const Request& request) {
    const JsonView answer = JsonView::parse(request.answer);
    if (request.endpoint == "message" && answer["StatusInfo"].exists() && reachesLibrary(request))
        offer(answer["StatusInfo"]);
    if (request.endpoint == "checkFeatureStatus") settle(answer["Updates"]);
    // A report whose answer was lost goes again, and answers nothing more.
    const bool isReport = request.endpoint == "featureStatus";
    if (isReport && reports_.insert(request.body).second) checkReport(JsonView::parse(request.body));
}

// Only a record with a message asks anything, and only an action with an id and a text is offered. While
// the questions of a regulation wait for a report, the library asks nothing new: it keeps them on screen,
// even through a new init, and may report a choice among them after another answer has offered others.
void Ledger::offer(const JsonView& records) {
    if (!isRegulationOpen_) {
        offered_.clear();
        settled_.clear();
        reports_.clear();
        answers_ = 0;
    }
    isRegulationOpen_ = true;
    for (const JsonView& record : records.elements()) {
        const auto feature = idIn(record["FeatureId"]);
        if (!feature || !hasText(record["FeatureMessage"])) continue;
        for (const JsonView& action : record["Actions"].elements()) {
            const auto id = idIn(action["Id"]);
            if (id && hasText(action["Text"])) offered_.insert({*feature, *id});
        }
    }
}

void Ledger::settle(const JsonView& updates) {
    for (const JsonView& update : updates.elements()) {
        const auto feature = idIn(update["FeatureId"]);
        const auto action = idIn(update["ActionId"]);
        if (feature && action) settled_.insert({*feature, *action});
    }
}

void Ledger::checkReport(const JsonView& choices) {
    journal_.count("regulation reports");
    isRegulationOpen_ = false;
    for (const JsonView& entry : choices.elements()) {
        const Choice choice{idIn(entry["FeatureId"]).value_or(-1), idIn(entry["ActionId"]).value_or(-1)};
        if (settled_.contains(choice)) continue;
        EXPECT_TRUE(offered_.contains(choice))
            << "reported an action that was never offered: " << entry.toJson().text();
        EXPECT_GT(answers_--, 0) << "reported an action that the player did not choose: "
                                 << entry.toJson().text();
    }
}

}  // namespace whole
