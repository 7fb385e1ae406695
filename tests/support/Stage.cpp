/*
 * Sets up the engine's global state for one test and takes it down again, and drives the director
 * frame by frame in between. Input goes through the event dispatcher and is followed by a frame,
 * so its effects can be checked at once. Log messages collect in a list under a mutex and are
 * printed only if the test has failed.
 */
#include "tests/support/Stage.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Files.h"
#include "engine/web/Browser.h"

namespace test {
namespace {

/// SDL unloads the graphics driver with the view, and what the driver's globals held would look leaked.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto noteName = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(noteName, &names);
    // RTLD_NOLOAD loads nothing new, but raises the reference count of a library that is already
    // in memory. The handles are never closed, so SDL's own unloading cannot bring the count to
    // zero.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

using kivra::director;
using kivra::kFrameSeconds;

Stage::Stage(kivra::Size size) {
    kivra::setLogLevel(kivra::LogLevel::Debug);
    kivra::setLogSink([this](kivra::LogLevel, std::string_view tag, std::string_view text) {
        const std::scoped_lock lock(logMutex_);
        log_.push_back(fmt::format("{}: {}", tag, text));
    });
    // The final 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    kivra::files::setResourceFolder(SLIDER_RESOURCES_DIR);
    kivra::files::setWritableFolder(folder());

    director().setView(kivra::View::open({.size = size, .offscreen = true}));
    EXPECT_NE(director().getView(), nullptr);
    // Has to follow the opening of the view, since only libraries loaded by then are held.
    keepLibrariesLoaded();
    director().runScene(kivra::create<kivra::Scene>());
    director().step(0);
}

// The sink captures `this`, so it must be gone before the members are. It is removed after the
// shutdowns, which lets their messages still reach the log that is printed below.
Stage::~Stage() {
    kivra::audio::shutDown();
    director().reset();
    kivra::web::browser().shutDown();
    kivra::files::setSearchPaths({});
    kivra::setLogSink({});
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : log_) fmt::print(stderr, "{}\n", line);
}

void Stage::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) director().step(kFrameSeconds);
}

void Stage::runSeconds(float seconds) {
    // Rounds to the nearest frame, so a quotient that comes out just under 30 for half a second
    // still gives 30 frames, not 29.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool Stage::runUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first frame and again after the last one. With 30 seconds that is
    // at most 1800 frames, and a condition that holds already costs none.
    for (long frames = std::lround(seconds / kFrameSeconds); !done(); --frames) {
        if (frames == 0) return false;
        runFrames();
    }
    return true;
}

bool Stage::waitUntil(const std::function<bool()>& done, std::chrono::steady_clock::duration patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        // A step of zero seconds lets the engine take up what has arrived without advancing the
        // game; the short sleep leaves the processor to the other threads.
        director().step(0);
    }
    return true;
}

void Stage::touch(kivra::TouchPhase phase, kivra::Vec2 point) {
    kivra::events().dispatchTouch(phase, point);
    runFrames();
}

void Stage::tapAt(kivra::Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Stage::tap(std::string_view pathEnd) {
    const kivra::Node* node = find(pathEnd);
    // ASSERT_NE leaves only this function, so the calling test is marked as failed but goes on
    // with its next statement.
    ASSERT_NE(node, nullptr) << "Nothing to tap at " << pathEnd;
    tapAt(node->getWorldBox().middle());
}

void Stage::pressBack() {
    kivra::events().dispatchKey(kivra::KeyCode::Back);
    runFrames();
}

std::string Stage::textOf(std::string_view pathEnd) const {
    const auto reports = dump();
    // The report is matched by the node's address, not by its path, so it belongs to the very node
    // that `find` chose.
    const auto report = std::ranges::find(reports, find(pathEnd), &kivra::NodeReport::node);
    return report == reports.end() ? std::string() : report->text;
}

kivra::Color Stage::pixel(kivra::Vec2 point) {
    const kivra::Image screen = director().capture();
    // Screen points count up from the bottom and image rows down from the top: at a height of 976,
    // y = 0 reads row 975 and y = 975 reads row 0. One point is taken as one pixel, and the point
    // must lie inside the image.
    return screen.at(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
}

void Stage::savePng(const std::string& path) {
    EXPECT_TRUE(director().capture().savePng(path));
}

std::vector<std::string> Stage::logLines() const {
    const std::scoped_lock lock(logMutex_);
    return log_;
}

int Stage::countLogged(std::string_view text) const {
    // Searches the whole "tag: text" line, so a tag can match too, and a line that holds the text
    // twice counts once.
    const auto holdsText = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(logLines(), holdsText));
}

}  // namespace test
