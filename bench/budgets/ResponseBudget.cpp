// How soon a table answers the player and the server. The frame that takes the touch or the answer in is
// the first, so one frame is the floor.
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "bench/Budget.h"
#include "bench/Player.h"
#include "engine/http/HttpClient.h"

namespace {

using bench::Player;
using kivra::director;

constexpr int kFloorFrames = 1;
constexpr int kMostFrames = 2;
constexpr int kFramesToComeToRest = 180;
constexpr int kNever = 600;

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) director().step(kivra::kFrameSeconds);
}

/// Counts on from a first frame that has just run.
int framesUntil(const std::function<bool()>& done) {
    int frames = 1;
    for (; frames < kNever && !done(); ++frames) runFrames(1);
    return frames;
}

/// The request must reach the server with no frame beyond those counted. Its answer is held back.
int framesToRequest(Player& player, const std::string& button) {
    using namespace std::chrono_literals;
    const auto requests = [&] { return player.server().requests("message").size(); };
    const size_t before = requests();
    player.server().answerNextLate("message");
    player.tap(button);
    runFrames(1);
    const int frames = framesUntil(kivra::HttpClient::isAnyTransferInFlight);
    for (auto patience = 30'000ms; patience > 0ms; patience -= 10ms) {
        if (requests() > before) return frames;
        std::this_thread::sleep_for(10ms);
    }
    return kNever;
}

/// From a screen that stands still to the first pixel that differs.
int framesToShowAnswer(Player& player) {
    runFrames(kFramesToComeToRest);
    const kivra::Image waiting = director().capture();
    const auto hasChanged = [&] { return director().capture().pixels != waiting.pixels; };
    runFrames(kMostFrames);
    const bool movesByItself = hasChanged();
    player.server().releaseLateAnswers();
    player.awaitAnswers();
    return movesByItself ? kNever : framesUntil(hasChanged);
}

const bench::Budget budget("response", [](bench::Report& report) {
    Player player;
    for (const bench::Table& table : bench::tables()) {
        const auto reportFrames = [&](const char* what, int frames) {
            report.amount(fmt::format("{}: {}, frames", table.name, what), frames, kFloorFrames, kMostFrames);
        };
        player.sitAt(table);
        player.placeOneBet();
        reportFrames("a tap to the request leaving", framesToRequest(player, table.playButton));
        reportFrames("an answer to the screen", framesToShowAnswer(player));
        player.finishRound();
        player.clearTable();
    }
});

}  // namespace
