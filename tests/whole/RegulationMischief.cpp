/*
 * Builds regulation records and updates from randomly drawn JSON fragments, and times logouts
 * around the press of a dialog button. Each fragment is raw JSON text, and an empty one stands for
 * an absent member, which is dropped when the object is put together. The logouts keep the ledger
 * in step: requests already made are entered before the session or its permissions end.
 */
#include "tests/whole/RegulationMischief.h"

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace whole {
namespace {

constexpr double kFrame = 1.0 / 60;
/// Long enough for a request that left in the last frame to reach the server on this machine.
constexpr std::chrono::milliseconds kTransit{50};

/// "" leaves the member out.
constexpr const char* kFeatureIds[] = {"1", "2", "2", R"("1")", "null", ""};
constexpr const char* kMessages[] = {R"("Well?")", R"("Well?")", R"("")", "7", "null", ""};
// The first entry must stay a bare object, for someActions also uses it alone where a list
// belongs.
constexpr const char* kActions[] = {
    R"({"Id":1,"Text":"Go on"})",
    R"({"Id":2,"Text":"Stop"})",
    R"({"Id":1,"Text":"OK"})",
    R"({"Id":3,"Text":"History<https://casino.test/>"})",
    R"({"Id":2})",
    R"({"Text":"Go on"})",
    R"({"Id":"1","Text":"Go on"})",
    R"({"Id":1,"Text":null})",
    R"({"Id":null,"Text":"Go on"})",
    R"({"Id":1.5,"Text":"Half"})",
    R"({"Id":1,"Text":""})",
    R"({"Id":2,"Text":7})",
    "5",
};
constexpr const char* kUpdateActionIds[] = {"1", "2", "0", R"("1")", "null", ""};
constexpr const char* kUpdateTexts[] = {R"([{"Text":"OK"}])", "[]",      "[{}]",
                                        R"([{"Text":null}])", R"("OK")", ""};

std::string member(const char* name, const std::string& value) {
    return value.empty() ? "" : fmt::format(R"("{}":{})", name, value);
}

// Skipping the empty members avoids stray commas; if all are empty, the result is {}.
std::string object(const std::vector<std::string>& members) {
    std::vector<std::string> given;
    for (const std::string& member : members) {
        if (!member.empty()) given.push_back(member);
    }
    return fmt::format("{{{}}}", fmt::join(given, ","));
}

std::string someActions(Dice& dice) {
    if (dice.oneIn(10)) return dice.oneIn(2) ? "" : kActions[0];  // none, or one that is no list
    // One to three actions, drawn independently, so two may share an Id.
    std::vector<std::string> actions(1 + dice.below(3));
    for (std::string& action : actions) action = dice.pick(kActions);
    return fmt::format("[{}]", fmt::join(actions, ","));
}

// Braced lists are evaluated left to right, which fixes the order of the draws for a given seed.
std::string someRecord(Dice& dice) {
    return object({member("FeatureId", dice.pick(kFeatureIds)),
                   member("FeatureMessage", dice.pick(kMessages)), member("Actions", someActions(dice))});
}

std::string someUpdate(Dice& dice) {
    return object({member("FeatureId", dice.pick(kFeatureIds)),
                   member("ActionId", dice.pick(kUpdateActionIds)), member("Message", dice.pick(kMessages)),
                   member("ActionInfos", dice.pick(kUpdateTexts))});
}

}  // namespace

void regulateOddly(Visit& visit) {
    std::vector<std::string> records(1 + visit.dice.below(2));
    for (std::string& record : records) record = someRecord(visit.dice);
    visit.host.server().startRegulation(fmt::format("[{}]", fmt::join(records, ",")));
    // The update follows the start and draws its own FeatureId, so it may name one that no record
    // has.
    if (visit.dice.oneIn(2))
        visit.host.server().updateRegulation(fmt::format("[{}]", someUpdate(visit.dice)));
}

void logOutAtTheAnswer(Visit& visit) {
    const std::vector<Control> controls = visit.reach();
    const std::vector<Control> buttons = only(Role::Dialog, controls);
    // One time in three the logout goes first and the tap comes after it; otherwise the tap leads
    // by zero to three frames.
    const bool isFirst = visit.dice.oneIn(3);
    if (isFirst) logOut(visit);
    if (!buttons.empty()) visit.tap(visit.dice.pick(buttons), controls);
    if (!isFirst) {
        visit.wait(visit.dice.below(4) * kFrame);
        logOut(visit);
    }
    visit.wait(4 * kFrame);
    // Requests from the last four frames are entered while their moves are still allowed; only
    // then is everything forbidden.
    visit.updateLedger();
    visit.ledger.allowNothing();
    visit.heard.needsInit = true;
    if (visit.dice.oneIn(2)) visit.init(visit.someInit());
}

void logOut(Visit& visit) {
    visit.lift();
    // Sleeps in real time, because the request is travelling to the server and no game time should
    // pass.
    std::this_thread::sleep_for(kTransit);
    visit.host.send(R"({"MsgID":"1","GameState":{"State":"logout"}})");
    // Entered before the session closes, so that requests made within it are not counted against
    // its end.
    visit.updateLedger();
    visit.ledger.endSession();
}

}  // namespace whole
