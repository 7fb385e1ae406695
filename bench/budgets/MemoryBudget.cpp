// A long evening: whatever the server deals, at each table in turn.
#include <unistd.h>

#include <fstream>

#include "bench/Budget.h"
#include "bench/Frames.h"
#include "bench/Player.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kEarlyRound = 500;
constexpr int kLastRound = 5'000;
constexpr int kRoundsAVisit = 10;
constexpr double kMostMegabytesMore = 1;

double residentMegabytes() {
    double mapped = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * getpagesize() / bench::kMegabyte;
}

/// Off screen nothing else waits for a frame, and the driver would hold tens of megabytes of unfinished ones.
void drawToTheEnd() {
    bench::drawFrame();
    bench::awaitDrawing(kivra::director().getView()->getRenderer().getHandle());
}

/// Drawing every frame would take hours, so a visit draws its last result.
void visit(bench::Player& player, const bench::Table& table) {
    player.sitAt(table);
    for (int round = 1; round <= kRoundsAVisit; ++round) {
        player.placeOneBet();
        player.playRound();
        if (round == kRoundsAVisit) drawToTheEnd();
        player.clearTable();
    }
}

const bench::Budget budget("memory", [](bench::Report& report) {
    bench::Player player;
    size_t visits = 0;
    const auto residentAfter = [&](size_t round) {
        for (; visits * kRoundsAVisit < round; ++visits)
            visit(player, bench::tables()[visits % bench::tables().size()]);
        return residentMegabytes();
    };
    const double early = residentAfter(kEarlyRound);
    report.amount("resident memory, from round 500 to round 5,000", residentAfter(kLastRound), early,
                  early + kMostMegabytesMore, "MB");
});

}  // namespace
