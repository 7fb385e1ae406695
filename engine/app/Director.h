#pragma once

#include <atomic>
#include <memory>

#include "engine/app/View.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

namespace kivra {

class DrawList;

/// Owns the view and the scene on stage, and runs the frames. The platform drives it: `step` passes game
/// time, and `drawIfChanged` shows the result.
class Director {
public:
    Director();
    ~Director();

    /// Null until one is set.
    View* getView() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);
    /// The view's size in points, from (0, 0); zero without a view.
    Size getVisibleSize() const { return view_ ? view_->getFrameSize() : Size{}; }
    /// Points an inch.
    int getDPI() const { return kPointsPerInch; }

    /// Puts `scene` on stage in the next step, in place of the one that is there. The scene that leaves
    /// keeps its actions and timers, which wait for its return.
    void runScene(Scene* scene) { nextScene_ = scene; }
    /// Null before the first step. During a transition it is the transition.
    Scene* getRunningScene() const { return scene_; }
    /// The scene that will be on stage once the pending change, and any transition, is over.
    Scene* getDestinationScene() const;

    /// While paused, scenes change and draw but no time passes for the scheduler.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While stopped, as in the background, `step` and `drawIfChanged` do nothing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// The seconds that the platform should leave between frames.
    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }

    /// Asks the platform to stop. No more frames run.
    void end() { ended_ = true; }
    /// Any thread may ask.
    bool hasEnded() const { return ended_; }
    /// Drops the scenes, callbacks, caches and the view, and is then as new. Not for use inside a frame.
    void reset();

    /// Runs one frame without drawing: scheduler, scene change, layout, and the end of the frame's objects.
    /// Inside a frame it does nothing: frames never nest.
    void step(float seconds);
    /// Draws and shows the scene if its picture has changed; returns whether it did.
    bool drawIfChanged();
    /// Draws the scene and reads it back; empty without a view.
    Image capture();
    /// What was drawn last.
    const DrawList& getDrawList() const { return *drawList_; }

    void requestRedraw() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }
    /// Has the scene searched for nodes that requested a layout.
    void requestLayout() { needsLayout_ = true; }

private:
    static constexpr int kPointsPerInch = 160;

    bool isLive() const { return animating_ && !ended_; }
    void enterNextScene();
    void layOut();
    void record(float pixelsPerPoint);

    std::unique_ptr<View> view_;
    std::unique_ptr<DrawList> drawList_;
    Ptr<Scene> scene_;
    Ptr<Scene> nextScene_;
    float interval_ = kFrameSeconds;
    bool paused_ = false;
    bool animating_ = true;
    std::atomic<bool> ended_ = false;
    bool stepping_ = false;
    bool needsRedraw_ = true;
    bool needsLayout_ = false;
};

/// The process's director. It always exists.
Director& director();

}  // namespace kivra
