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

const bench::Budget frames("frames", [](bench::Report& report) {
    bench::Player player;
    for (const Table& table : bench::tables()) {
        player.sitAt(table);
        player.prepareBusyRound();
        bench::FrameMeter meter;
        player.sampleFrames([&] { meter.runFrame(); });
        player.playRound();
        player.sampleFrames({});
        meter.report(report, fmt::format("{} in mid-{}", table.name, table.round));
        player.clearTable();
    }
});

/// Each table rests after a round of its own, with those before it paused behind it.
const bench::Budget rest("rest", [](bench::Report& report) {
    bench::Player player;
    for (const Table& table : bench::tables()) {
        player.sitAt(table);
        player.playBusyRound();
        bench::reportRest(report, table.name + " at rest");
    }
});

/// The most that is held at any time, glyphs included.
const bench::Budget textures("textures", [](bench::Report& report) {
    bench::Player player;
    size_t mostBytes = 0;
    player.sampleFrames([&] {
        bench::drawFrame();
        mostBytes = std::max(mostBytes, kivra::Texture::totalBytes());
    });
    for (const Table& table : bench::tables()) {
        player.sitAt(table);
        player.playBusyRound();
    }
    report.limit("textures, all four tables loaded", static_cast<double>(mostBytes) / bench::kMegabyte,
                 kMostTextureMegabytes, "MB");
});

}  // namespace
