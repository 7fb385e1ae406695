/*
 * Runs one round at a time against the shared visit: it scripts the server's results, plays
 * pranks, then heals the server and presses on until a finished round is audited. In between it
 * stands in for the host app, sending an init or a deposit once the messages heard ask for it.
 * Messages are heard while time passes, so flags set during one wait are served before the next.
 * Random choices come from the visit's dice, so adding or moving a draw changes what a seed plays.
 */
#include "tests/whole/RandomPlayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tests/whole/Audit.h"
#include "tests/whole/Mischief.h"

namespace whole {
namespace {

using test::Screen;
using testing::Test;

constexpr int kMostPranks = 24;
/// Far more than the dialogs and decisions of any round.
constexpr int kMostPresses = 40;
/// Longer than any pause within an animation.
constexpr double kGlanceSeconds = 0.7;
constexpr double kLongGlanceSeconds = 3;
/// Longer than a spin and all the retries of its request.
constexpr int kMostGlances = 20;

/// One buys a few chips, and one needs 64 bits.
constexpr std::int64_t kWallets[] = {700, 100'000, 100'000, 50'000'000'000};
constexpr std::int64_t kDeposit = 100'000;

/// Rich in pairs and aces, which bring the splits and the insurance.
std::string someCards(Dice& dice) {
    constexpr int kCards = 150;
    std::vector<std::string> cards;
    for (int index = 0; index < kCards; ++index) {
        // From the third card on, about one in four repeats the rank two places back, so index 5
        // may copy index 3 and pair up a hand dealt every other card. Aces fill two of the pool's
        // 14 places.
        const char rank =
            index >= 2 && dice.oneIn(4) ? cards[index - 2][0] : dice.pick(std::string_view("AA23456789TJQK"));
        cards.push_back({rank, dice.pick(std::string_view("CDHS"))});
    }
    const bool splitDealsAtOnce = dice.oneIn(2);
    return fmt::format(R"({{"Shoe":"{}","SplitDealsAtOnce":{}}})", fmt::join(cards, " "), splitDealsAtOnce);
}

std::string someNumbers(Dice& dice, int pockets) {
    std::vector<int> numbers(kMostPranks);
    for (int& number : numbers) number = dice.below(pockets);
    return fmt::format(R"({{"Numbers":[{}]}})", fmt::join(numbers, ","));
}

bool offers(Role role, const std::vector<Control>& controls) {
    return std::ranges::count(controls, role, &Control::role) > 0;
}

/// The cells are always there, so a roulette's are not counted.
bool offersAnything(const std::vector<Control>& controls) {
    return std::ranges::any_of(controls, [](const Control& control) {
        return control.role != Role::Bar && control.role != Role::Spot;
    });
}

// Sizes are not compared, but a node added, removed or reordered makes the pictures differ.
bool isSamePicture(const Screen& one, const Screen& other) {
    return std::ranges::equal(one.nodes(), other.nodes(), [](const auto& first, const auto& second) {
        return first.path == second.path && first.box.origin == second.box.origin &&
               first.text == second.text;
    });
}

}  // namespace

bool RandomPlayer::playRound() {
    visit_.journal.note("--- mischief");
    loadTheDice();
    serveAsTheBettingApp();
    // The count is drawn once, and a failure ends the burst early, so the journal's last notes
    // lead up to it.
    for (int left = visit_.dice.below(kMostPranks); left > 0 && !Test::HasFailure(); --left)
        makeMischief(visit_);

    visit_.journal.note("--- calm");
    // The server heals before the lift, because releasing a finger left down by a prank may still
    // set off a request.
    visit_.host.server().heal();
    visit_.mayBeLate = false;
    visit_.lift();
    finishARound();
    return !Test::HasFailure();
}

void RandomPlayer::loadTheDice() {
    auto& server = visit_.host.server();
    for (const Table& table : tables()) {
        server.controlGame(
            table.game, table.pockets > 0 ? someNumbers(visit_.dice, table.pockets) : someCards(visit_.dice));
    }
    if (!visit_.dice.oneIn(10)) return;
    // The repeated 100'000 fills two of four places, so half of these changes land on it. The
    // ledger is told because no stake or win explains the new balance.
    server.setBalance(visit_.dice.pick(kWallets));
    visit_.ledger.changeWallet();
}

void RandomPlayer::finishARound() {
    for (int presses = 0; presses < kMostPresses && !Test::HasFailure(); ++presses) {
        const Screen screen = waitForRest();
        visit_.updateLedger();
        const Table* table = tableOn(screen);
        const std::vector<Control> controls = controlsOn(screen);
        // Leaves the function on failure, so the table can be dereferenced below.
        ASSERT_TRUE(table && offersAnything(controls)) << "there is nothing to press";

        const Ledger::Account& account = visit_.ledger.account(table->game);
        const bool showsResult = offers(Role::NextRound, controls);
        const bool showsRound = showsResult || offers(Role::Decision, controls);
        // A dialog postpones the audit; it is pressed away first and the next pass looks again.
        if (showsRound && account.isTold && !offers(Role::Dialog, controls)) {
            auditScreen(visit_, *table, screen);
            // The finished round is taken only while its result shows. If there is none to take,
            // the next round is pressed for instead.
            if (showsResult && visit_.ledger.takeFinishedRound(table->game)) {
                visit_.journal.count(fmt::format("rounds audited in {}", table->scene));
                return auditHost(visit_);
            }
        }
        if (!Test::HasFailure()) pressWhatIsOffered(controls);
    }
    if (!Test::HasFailure()) FAIL() << "no control leads to the end of a round";
}

// Compares successive screens, pausing 3 seconds while nothing is offered and 0.7 once something
// is. After 20 glances it returns the last screen even if it never came to rest, and the caller's
// assertion judges it.
Screen RandomPlayer::waitForRest() {
    Screen before("");
    for (int glance = 0; glance < kMostGlances; ++glance) {
        serveAsTheBettingApp();
        visit_.wait(offersAnything(controlsOn(before)) ? kGlanceSeconds : kLongGlanceSeconds);
        Screen now = visit_.look();
        // Rules out rest at this glance and makes the next one begin with an init.
        if (isDeadEnd(now)) visit_.heard.needsInit = true;
        const bool isAtRest =
            !visit_.heard.needsInit && isSamePicture(before, now) && offersAnything(controlsOn(now));
        before = std::move(now);
        if (isAtRest) break;
    }
    return before;
}

// A table that has never let the player in knows no chips to offer, and a web game has no rounds.
bool RandomPlayer::isDeadEnd(const Screen& screen) const {
    const Table* table = tableOn(screen);
    return !table || (!visit_.gamesJoined.contains(table->game) && !offers(Role::Dialog, controlsOn(screen)));
}

void RandomPlayer::pressWhatIsOffered(const std::vector<Control>& controls) {
    for (const Role role : {Role::Dialog, Role::Decision, Role::NextRound}) {
        if (offers(role, controls)) return visit_.tap(visit_.dice.pick(only(role, controls)), controls);
    }
    // The main bet's spot comes first.
    if (offers(Role::Spot, controls)) visit_.tap(only(Role::Spot, controls).front(), controls);
    // The start control is looked for on a fresh screen, since the bet may have brought it.
    // Without one, the caller's loop simply comes round again.
    visit_.wait(kGlanceSeconds);
    const std::vector<Control> withBet = controlsOn(visit_.look());
    if (offers(Role::Start, withBet)) visit_.tap(only(Role::Start, withBet).front(), withBet);
}

void RandomPlayer::serveAsTheBettingApp() {
    if (visit_.heard.needsInit) visit_.init(visit_.someInit());
    // Clearing the wish as it is read gives one deposit for each request heard: a balance of 700
    // becomes 100'700.
    if (!std::exchange(visit_.heard.wantsCashier, false)) return;
    visit_.host.server().setBalance(visit_.host.server().balance() + kDeposit);
    visit_.ledger.changeWallet();
}

}  // namespace whole
