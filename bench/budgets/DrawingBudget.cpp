// What the four tables draw: in a crowded round, at rest, and from how much texture memory.
#include <fmt/core.h>

#include <algorithm>

#include "bench/Budget.h"
#include "bench/Frames.h"
#include "bench/Player.h"
#include "engine/render/Texture.h"

namespace {

using bench::Table;

constexpr double kMostTextureMegabytes = 64;

/// A round is timed up to its result. Its draw calls are counted to the end of the clearing, where the
/// winnings are paid out and the table taken down. The textures are the most that a frame of these rounds has
/// held, glyphs included.
const bench::Budget frames("frames and textures", [](bench::Report& report) {
    bench::Player player;
    size_t mostBytes = 0;
    const auto measureFramesBy = [&](auto& meter) {
        player.runFramesBy([&] {
            meter.runFrame();
            mostBytes = std::max(mostBytes, kivra::Texture::totalBytes());
        });
    };
    for (const Table& table : bench::tables()) {
        player.sitAt(table);
        player.prepareBusyRound();
        bench::FrameMeter round;
        measureFramesBy(round);
        player.playRound();
        bench::DrawCallCounter clearing;
        measureFramesBy(clearing);
        player.clearTable();
        player.runFramesBy({});
        round.report(report, fmt::format("{} in mid-{}", table.name, table.round));
        clearing.report(report, table.name + " paying out and clearing");
    }
    report.limit("textures, all four tables loaded", static_cast<double>(mostBytes) / bench::kMegabyte,
                 kMostTextureMegabytes, "MB");
});

/// Each table rests after a round of its own, with those before it paused behind it.
const bench::Budget rest("rest", [](bench::Report& report) {
    bench::Player player;
    for (const Table& table : bench::tables()) {
        player.sitAt(table);
        player.prepareBusyRound();
        player.playRound();
        player.clearTable();
        bench::reportRest(report, table.name + " at rest");
    }
});

}  // namespace
