/*
 * Plays a table by touches: it finds a control on the stage by name, presses its middle and lets
 * frames pass. The frames of `wait` and `tap` go through `runFrame`, which first waits for open
 * transfers and then leaves the frame to the caller's function, or to the stage if there is none.
 * Bets come before the round and clearing after it, because the clear button is awaited as the
 * sign of a result.
 */
#include "bench/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "core/Core.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/http/HttpClient.h"
#include "sportService/SportConnector.h"
#include "startup/AppDelegate.h"
#include "startup/AppRegistry.h"
#include "tests/support/InitMessage.h"

namespace bench {
namespace {

constexpr std::int64_t kDeepPockets = 100'000'000;
/// Time for a control to slide into place, or for chips to land.
constexpr float kSettleSeconds = 1;
constexpr float kClearingSeconds = 3;
// A glance follows a settling wait of one second, so a control has about a minute of game time to
// appear.
constexpr int kMostGlances = 60;

}  // namespace

void sendInit(const Table& table, const std::string& serverUrl) {
    test::InitMessage init{.game = table.id, .gameBaseUrl = serverUrl, .offeredGames = {}};
    for (const Table& offered : tables()) init.offeredGames.push_back(offered.id);
    sport_service::SportConnector::GetInstance()->messageFromSport(init.json());
}

// The balance is set before the library starts, and the init is sent only once the launch has had
// time to settle.
Player::Player() {
    // The stage would keep every line.
    kivra::setLogLevel(kivra::LogLevel::Off);
    server_.setBalance(kDeepPockets);
    startup::AppDelegate(startup::appRegistry()).applicationDidFinishLaunching();
    wait(kSettleSeconds);
    sendInit(*table_, server_.baseUrl());
    wait(kSettleSeconds);
}

// The body runs before the members are destroyed, so the core is shut down while the stage and the
// server still exist.
Player::~Player() {
    core::uninitCore();
}

void Player::sitAt(const Table& table) {
    table_ = &table;
    tap(table.lobbyButton);
    wait(kSettleSeconds);
}

void Player::placeOneBet() {
    tap(table_->spots.front());
    wait(kSettleSeconds);
}

void Player::prepareBusyRound() {
    for (const std::string& spot : table_->spots) {
        for (int chip = 0; chip < 3; ++chip) tap(spot);
    }
    wait(kSettleSeconds);
    server_.controlGame(table_->id, table_->busyRound);
}

void Player::playRound() {
    tap(table_->playButton);
    finishRound();
}

// The clear button stands last in the list, so an offered choice is taken before the round counts
// as over. If "btn_split" and "btn_stand" are both shown, the split is tapped and the waiting
// starts again. A table without choices just waits for the clear button.
void Player::finishRound() {
    Table::Controls awaited = table_->choices;
    awaited.push_back(table_->clearButton);
    for (std::string offer; (offer = waitForAny(awaited)) != table_->clearButton;) tap(offer);
}

void Player::clearTable() {
    wait(kSettleSeconds);
    tap(table_->clearButton);
    wait(kClearingSeconds);
}

void Player::tap(const std::string& control) {
    const kivra::Node* node = stage_.find(control);
    // The direct look above spares a control that is already shown the second that each glance
    // costs.
    if (!node) node = stage_.find(waitForAny({control}));
    const kivra::Vec2 middle = node->getWorldBox().middle();
    kivra::events().dispatchTouch(kivra::TouchPhase::Began, middle);
    runFrame();
    kivra::events().dispatchTouch(kivra::TouchPhase::Ended, middle);
}

void Player::wait(float seconds) {
    // Rounded, because the division may fall just short of a whole number, and cutting it off
    // would lose a frame.
    for (long frames = std::lround(seconds / kivra::kFrameSeconds); frames > 0; --frames) runFrame();
}

void Player::awaitAnswers() {
    stage_.waitUntil([] { return !kivra::HttpClient::isAnyTransferInFlight(); });
}

void Player::runFrame() {
    awaitAnswers();
    runFrame_ ? runFrame_() : stage_.runFrames();
}

std::string Player::waitForAny(const Table::Controls& controls) {
    for (int glance = 0; glance < kMostGlances; ++glance) {
        wait(kSettleSeconds);
        for (const std::string& control : controls) {
            if (stage_.find(control)) return control;
        }
    }
    fmt::print(stderr, "{} never showed {}\n", table_->name, fmt::join(controls, " or "));
    std::exit(EXIT_FAILURE);
}

}  // namespace bench
