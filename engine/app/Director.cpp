/*
 * Runs the frames and changes scenes. runScene only notes the next scene; step passes time, takes
 * that scene up, lays out and releases the frame's objects, and drawIfChanged later records the
 * scene into the draw list and presents it. A transition shares the stage with its two scenes, so
 * entering, leaving and layout work on a whole cast.
 */
#include "engine/app/Director.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/animation/ArmatureData.h"
#include "engine/animation/Transition.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace kivra {
namespace {

/// The scenes that are on stage while `scene` runs; some are null.
std::array<Ptr<Scene>, 3> castOf(Scene* scene) {
    const auto* transition = dynamic_cast<Transition*>(scene);
    if (!transition) return {scene};
    return {scene, transition->getOutgoingScene(), transition->getIncomingScene()};
}

Scene* destinationOf(Scene* scene) {
    const auto* transition = dynamic_cast<Transition*>(scene);
    return transition ? transition->getIncomingScene() : scene;
}

/// A scene that is in both casts stays on stage.
void changeCast(Scene* from, Scene* to) {
    // From A to a transition from A to B, only the transition and B enter. From there to B, the
    // transition and A leave, while B runs on without a second onEnter.
    const auto coming = castOf(to);
    for (Scene* scene : castOf(from)) {
        const bool stays = std::ranges::count(coming, scene, &Ptr<Scene>::get) > 0;
        if (scene && scene->isRunning() && !stays) scene->onExit();
    }
    for (Scene* scene : coming) {
        if (scene && !scene->isRunning()) scene->onEnter();
    }
}

}  // namespace

Director::Director() : drawList_(std::make_unique<DrawList>()) {}

Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    requestRedraw();
}

Scene* Director::getDestinationScene() const {
    return destinationOf(nextScene_ ? nextScene_ : scene_);
}

void Director::stopAnimation() {
    events().cancelTouch();
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    requestRedraw();
}

void Director::reset() {
    events().cancelTouch();
    changeCast(scene_, nullptr);
    for (Scene* scene : castOf(scene_)) {
        if (scene) scene->cleanup();
    }
    scene_ = nextScene_ = nullptr;
    releaseFrameObjects();
    scheduler().clear();
    spriteFrames().clear();
    armatures().clear();
    drawList_ = std::make_unique<DrawList>();
    view_.reset();
    releaseFrameObjects();
    interval_ = kFrameSeconds;
    paused_ = ended_ = false;
    startAnimation();
}

void Director::step(float seconds) {
    // A callback of the scheduler that calls step lands here while stepping_ is set, and returns
    // at once.
    if (!isLive() || stepping_) return;
    stepping_ = true;
    if (!paused_) scheduler().update(seconds);
    // Comes after the scheduler, so a scene requested by a callback goes on stage in the same
    // frame.
    if (nextScene_) enterNextScene();
    layOut();
    releaseFrameObjects();
    stepping_ = false;
}

void Director::enterNextScene() {
    // nextScene_ is emptied before any scene enters or leaves, so a runScene call from onEnter or
    // onExit is kept for the next step.
    const Ptr<Scene> previous = std::exchange(scene_, std::exchange(nextScene_, nullptr));
    auto* transition = dynamic_cast<Transition*>(scene_.get());
    // A transition that interrupts another leads from that one's destination, not from the
    // transition itself. One that is run again while on stage keeps its outgoing scene.
    if (transition && scene_ != previous) transition->setOutgoingScene(destinationOf(previous));
    changeCast(previous, scene_);
    requestRedraw();
}

void Director::layOut() {
    // One layout may call for another above it; two that keep calling for each other go on next frame.
    constexpr int kMostPasses = 4;
    // The flag is cleared before the pass, so a request made during it brings another pass.
    for (int pass = 0; pass < kMostPasses && std::exchange(needsLayout_, false); ++pass) {
        for (Scene* scene : castOf(scene_)) {
            if (scene) scene->updateLayout();
        }
    }
}

bool Director::drawIfChanged() {
    if (!view_ || !isLive() || !needsRedraw_) return false;
    record(view_->getRenderer().getPixelsPerPoint());
    view_->getRenderer().present(*drawList_);
    needsRedraw_ = false;
    return true;
}

Image Director::capture() {
    const Ptr<Texture> target = Texture::renderTarget(getVisibleSize(), 1);
    if (!target) return {};
    record(target->getDensity());
    // needsRedraw_ is left as it was, so a capture does not use up the view's own redraw.
    view_->getRenderer().drawInto(*target, *drawList_, kBlack);
    return view_->getRenderer().read(*target);
}

void Director::record(float pixelsPerPoint) {
    // Layouts requested since the last step are done here, before the scene is recorded.
    layOut();
    const Canvas canvas = drawList_->begin(getVisibleSize(), pixelsPerPoint);
    if (scene_) scene_->visit(canvas);
    drawList_->end();
}

Director& director() {
    // Never destroyed, so that the destructor of any static object may still reach it.
    static auto& instance = *new Director;
    return instance;
}

}  // namespace kivra
