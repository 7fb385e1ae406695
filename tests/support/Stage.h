// The engine, running offscreen inside the test's own process.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Director.h"
#include "engine/events/Events.h"
#include "engine/scene/Inspection.h"
#include "tests/support/TempFolder.h"

namespace test {

/// Opens a view with an empty scene on stage, the built resources as the resource folder and a writable
/// folder of its own, and leaves nothing behind. Game time passes only when the test says so. There is one
/// at a time; declare it before whatever holds nodes or listeners.
class Stage {
public:
    explicit Stage(kivra::Size size = {640, 976});
    ~Stage();

    /// The scene that is on stage now.
    kivra::Scene& scene() const { return *kivra::director().getRunningScene(); }
    /// Creates a node in that scene.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = kivra::create<T>(std::forward<Args>(args)...);
        scene().addChild(node);
        return node;
    }

    // Time, in frames of 1/60 s

    void runFrames(int count = 1);
    void runSeconds(float seconds);
    /// Runs until `done`, and returns false when `seconds` of game time did not suffice.
    bool runUntil(const std::function<bool()>& done, float seconds = 30);
    /// For what another thread brings: runs frames in which no game time passes, until `done` or for
    /// `patience` of the wall clock.
    bool waitUntil(const std::function<bool()>& done,
                   std::chrono::steady_clock::duration patience = std::chrono::minutes(1));

    // Input, in screen points. Each is followed by one frame.

    void touchDown(kivra::Vec2 point) { touch(kivra::TouchPhase::Began, point); }
    void touchMove(kivra::Vec2 point) { touch(kivra::TouchPhase::Moved, point); }
    void touchUp(kivra::Vec2 point) { touch(kivra::TouchPhase::Ended, point); }
    void tapAt(kivra::Vec2 point);
    /// Taps the middle of the node that `find` gives; the test fails when there is none.
    void tap(std::string_view pathEnd);
    void pressBack();

    // What is on screen

    /// The frontmost visible node whose path ends so; null when there is none, or it is not a T.
    template <class T = kivra::Node>
    T* find(std::string_view pathEnd) const {
        return dynamic_cast<T*>(kivra::findVisible(scene(), pathEnd));
    }
    /// The text of that node; empty when there is none.
    std::string textOf(std::string_view pathEnd) const;
    std::vector<kivra::NodeReport> dump() const { return kivra::inspect(scene()); }
    /// The colour at a screen point.
    kivra::Color pixel(kivra::Vec2 point);
    void savePng(const std::string& path);

    // Files and the log

    /// The writable folder, with a final "/".
    const std::string& folder() const { return folder_.path(); }
    /// Writes a file there, with the folders on its way, and gives its full path.
    std::string writeFile(const std::string& name, std::string_view content) const {
        return folder_.write(name, content);
    }
    /// Every message so far, of every level, as "tag: text". A failed test prints them.
    std::vector<std::string> logLines() const;
    /// How many of them hold `text`.
    int countLogged(std::string_view text) const;

private:
    void touch(kivra::TouchPhase phase, kivra::Vec2 point);

    test::TempFolder folder_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace test
