#pragma once

#include <optional>

#include "common/queues/CasinoTimer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace euro_roulette_app {

inline constexpr char kZoomInStartedEvent[] = "euro_roulette_zoom_out_started_event";
inline constexpr char kZoomOutFinishedEvent[] = "euro_roulette_zoom_out_finished_event";

/// Doubles a node under a finger that rests on it, pans it as the finger moves, and puts it back on release.
/// It is told of the touches, in screen points, by whoever listens to them. The node outlives it.
class NodeMagnifier {
public:
    explicit NodeMagnifier(kivra::Node& node);

    void onTouchBegan(kivra::Vec2 location);
    void onTouchMoved(kivra::Vec2 location) { moveVisibleArea(location); }
    void onTouchEnded() { deactivateZoomIn(); }

    /// Zooms out, or keeps a zoom from starting.
    void deactivateZoomIn();
    /// These two also end every listener that the node was given.
    void clear();
    /// Puts the node back at once, without an event.
    void reset();
    bool isCurrentlyZoomed() const { return zoomed_; }

private:
    void startDelayBeforeScaleTimer();
    void stopDelayBeforeScaleTimer() { delay_.stop(); }
    void onDelayBeforeScaleEnd();
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void releaseTouchListener() { kivra::events().forget(node_); }
    void stopAllNodeActions() { node_.stopAllActions(); }
    static void notify(const char* event);
    void moveVisibleArea(kivra::Vec2 location);
    float panTargetX(float fingerX) const;
    kivra::Vec2 fingerInParent() const { return node_.getParent()->convertToNodeSpace(finger_); }

    kivra::Node& node_;
    kivra::Vec2 home_;
    float initialScale_;
    kivra::Vec2 finger_;
    /// Where the finger was when the pan began, in the space of the node's parent.
    std::optional<float> panReferenceX_;
    bool zoomed_ = false;
    bool zoomingIn_ = false;
    common::CasinoTimer delay_;
};

}  // namespace euro_roulette_app
