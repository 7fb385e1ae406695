// From the loaded library to the first frame that shows a table, each time in a new process with an empty
// writable folder. The floor is given the pictures and fonts that the library was seen to open.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "bench/Budget.h"
#include "bench/Frames.h"
#include "bench/OpenedFiles.h"
#include "bench/Player.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace {

using bench::Table;
using kivra::director;

constexpr int kRounds = 9;
constexpr double kMostRatio = 1.5;
constexpr int kWidth = 640;
constexpr int kHeight = 976;
constexpr int kFontSize = 24;
constexpr int kMostFrames = 600;

/// Runs frames as the window's loop does. The first tells the host that the library is ready for an init.
bool runUntilShown(const Table& table, const std::string& serverUrl) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::duration<float>(kivra::kFrameSeconds);
        if (bench::drawFrame() && kivra::findVisible(*director().getRunningScene(), table.scene)) return true;
        if (frame == 0) bench::sendInit(table, serverUrl);
        std::this_thread::sleep_until(due);
    }
    return false;
}

double startLibrary(const Table& table, const std::string& serverUrl, const std::string& writableFolder) {
    kivra::setLogLevel(kivra::LogLevel::Warning);
    std::unique_ptr<kivra::Runtime> runtime;
    bool shown = false;
    const double seconds = bench::secondsOf([&] {
        kivra::files::setResourceFolder(SLIDER_RESOURCES_DIR);
        kivra::files::setWritableFolder(writableFolder);
        runtime =
            kivra::Runtime::start(kivra::createApplication(), {.size = {kWidth, kHeight}, .offscreen = true});
        shown = runtime && runUntilShown(table, serverUrl);
        if (shown) bench::awaitDrawing(director().getView()->getRenderer().getHandle());
    });
    return shown ? seconds : NAN;
}

/// The floor makes a texture of each picture and opens each font, and shows one empty frame.
double startBareWindow(const std::set<std::string>& files) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    bool loaded = true;
    const double seconds = bench::secondsOf([&] {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        for (const std::string& file : files) {
            if (file.ends_with(".png") && !IMG_LoadTexture(renderer, file.c_str())) loaded = false;
            if (file.ends_with(".ttf") && !TTF_OpenFont(file.c_str(), kFontSize)) loaded = false;
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        bench::awaitDrawing(renderer);
    });
    return loaded && !files.empty() ? seconds : NAN;
}

void reportStart(bench::Report& report, const Table& table) {
    const test::TableServer server;
    const auto library = [&] {
        const test::TempFolder writable;
        return bench::measuredApart([&] { return startLibrary(table, server.baseUrl(), writable.path()); });
    };
    const auto files = bench::filesOpenedBy(library, SLIDER_RESOURCES_DIR);
    const auto bare = [&] { return bench::measuredApart([&] { return startBareWindow(files); }); };
    report.ratio(table.name + ": library loaded to its first frame",
                 bench::compareMeasures(kRounds, library, bare), kMostRatio);
}

const bench::Budget budget("start-up", [](bench::Report& report) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const Table& table : bench::tables()) reportStart(report, table);
});

}  // namespace
