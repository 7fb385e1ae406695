/*
 * Carries touches and inits to the host and brings back what the library says, to the host and to
 * the server. Messages are heard in wait, which queues balances and refused states; updateLedger
 * later settles them together with the server's requests. A press records the moves under the
 * finger, and the lift turns them into permissions in the ledger. Requests must therefore be
 * entered before permissions or sessions change, which is why init and restart update the ledger
 * themselves.
 */
#include "tests/whole/Visit.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace whole {
namespace {

using table_server::JsonView;

constexpr kivra::Size kSizes[] = {{640, 976}, {720, 1280}, {1080, 2340}, {1280, 976}};

/// With a point to spare, for a dump's numbers are rounded.
bool isWithin(kivra::Vec2 point, const kivra::Rect& box) {
    // A box from 10 to 30 thus accepts points from 9 to 31.
    return kivra::Rect{box.origin - kivra::Vec2{1, 1}, {box.size.width + 2, box.size.height + 2}}.contains(
        point);
}

}  // namespace

Visit::Visit(std::uint32_t seed, const std::string& launcher) : host({.launcher = launcher}), dice(seed) {}

void Visit::wait(double seconds) {
    journal.note(fmt::format("  wait {:.2f}", seconds));
    host.wait(seconds);
    for (const std::string& message : host.messages()) hear(message);
    // Forgotten after the loop, so that each message is heard once.
    host.forgetMessages();
}

void Visit::updateLedger() {
    ledger.beginBatch();
    for (const auto& request : host.server().takeRequests()) ledger.enter(request);
    ledger.noteWallet(host.server().balance());
    // Balances are checked after the requests and the wallet are in, since a balance told may
    // reflect a stake entered just above.
    for (const std::int64_t balance : std::exchange(balancesTold_, {})) ledger.auditBalanceTold(balance);
    // Only now, for the answer that was refused has just been entered.
    for (const int game : std::exchange(refusedStates_, {})) ledger.loseSight(game);
}

void Visit::hear(const std::string& message) {
    const JsonView parts = JsonView::parse(message);
    const JsonView error = parts["Tracker"]["Extras"];
    // Looked at before the return below, because this error arrives in a tracker message.
    if (error["ErrorDescription"].string() == "Game state is unavailable")
        refusedStates_.push_back(static_cast<int>(error["GameType"].integer().value_or(0)));
    if (parts["Tracker"].exists() || parts["MsgID"].exists()) return;
    journal.note("    host: " + message);
    // A message without a balance leaves the last one standing.
    heard.balance = parts["Balance"]["Value"].integer().value_or(heard.balance);
    if (const auto balance = parts["Balance"]["Value"].integer()) balancesTold_.push_back(*balance);
    const auto state = parts["GameState"].string();
    if (state == "Initialized") {
        gamesJoined.insert(parts["GameType"].integer().value_or(0));
        ledger.noteInitialized(static_cast<int>(parts["GameType"].integer().value_or(0)));
    }
    if (state == "StartRound" || state == "EndRound") {
        heard.endOfRound = state == "EndRound";
        hearRound(parts, *state);
    }
    if (message.find("OpenCashier") != message.npos) heard.wantsCashier = true;
    if (state == "Reset" && message.find("HideGame") != message.npos) heard.needsInit = true;
}

void Visit::hearRound(const JsonView& parts, const std::string& state) {
    const std::int64_t game = parts["GameType"].integer().value_or(0);
    if (std::ranges::none_of(tables(), [&](const Table& table) { return table.game == game; })) return;
    // Both branches tell whether the round was open before this message. A second StartRound finds
    // the game already in the set, so wasOpen is true where false is expected, and the check
    // fails. An EndRound without a start erases nothing and fails likewise.
    const bool wasOpen =
        state == "StartRound" ? !roundsOpen_.insert(game).second : roundsOpen_.erase(game) > 0;
    EXPECT_EQ(wasOpen, state == "EndRound") << state << " out of pair, in " << game;
}

std::vector<Control> Visit::reach() {
    lift();
    return controlsOn(look());
}

void Visit::press(kivra::Vec2 point, const std::vector<Control>& controls) {
    lift();
    std::vector<std::string_view> names;
    // Boxes may overlap, so the moves of every control under the point are kept, not just those of
    // the one aimed at.
    for (const Control& control : controls) {
        if (!isWithin(point, control.box)) continue;
        names.push_back(control.name);
        underFinger_.push_back(control.move);
        if (control.role == Role::Dialog) answersUnderFinger_ = true;
    }
    journal.note(fmt::format("  press {:.0f} {:.0f} {}", point.x, point.y, fmt::join(names, " ")));
    journal.count("touches");
    host.touchDown(point);
    finger_ = point;
}

void Visit::lift() {
    if (!finger_) return;
    journal.note("  lift");
    host.touchUp(*std::exchange(finger_, std::nullopt));
    // Allowed once the finger is up but before the next updateLedger, so the request that the
    // release causes finds its permission.
    for (const Move move : std::exchange(underFinger_, {})) ledger.allow(move);
    if (std::exchange(answersUnderFinger_, false)) ledger.allowAnswer();
}

void Visit::tap(const Control& control, const std::vector<Control>& controls) {
    const bool hasCells = control.name == "cell_position_container";
    // This one control spans many cells, so a random point within it varies the bet; others are
    // hit in the middle.
    press(hasCells ? control.box.origin + control.box.size.at({dice.share(), dice.share()})
                   : control.box.middle(),
          controls);
    lift();
}

test::InitMessage Visit::someInit() {
    test::InitMessage message = host.initMessage(dice.pick(tables()).game);
    message.offeredGames.resize(tables().size());
    message.sso = sso;
    message.account = account;
    message.currency = currency;
    return message;
}

void Visit::init(const test::InitMessage& message) {
    journal.note(fmt::format("  init {} as {} in {}", message.game, message.sso, message.currency));
    // What was sent before the init is not held to it.
    updateLedger();
    // The ledger learns of the game before the message leaves, and its session begins once it has
    // been sent.
    ledger.noteInit(message.game);
    host.init(message);
    ledger.beginSession();
    heard.needsInit = false;
}

void Visit::restart() {
    size_ = dice.pick(kSizes);
    journal.note(fmt::format("  restart at {}x{}", size_.width, size_.height));
    host.restart(static_cast<int>(size_.width), static_cast<int>(size_.height));
    // Settles what the old process sent before its permissions go. This also empties the balances
    // told, which need no clearing below.
    updateLedger();
    ledger.allowNothing();
    finger_.reset();
    underFinger_.clear();
    answersUnderFinger_ = false;
    heard = {};
    // A round cut off by the restart gets no EndRound, and if kept here it would make the next
    // StartRound look out of pair.
    roundsOpen_.clear();
    refusedStates_.clear();
    init(someInit());
}

}  // namespace whole
