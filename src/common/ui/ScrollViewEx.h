#pragma once

#include "common/ui/WidgetListeners.h"
#include "engine/ui/ScrollView.h"

namespace common::ui {

/// A scroll view whose content glides after the finger over three frames, and that can be sent to any edge,
/// corner or percentage. A flick is timed by the wall clock. Scene files know it as "ScrollViewEx".
///
/// The engine's scroll view makes the inner container (`initRenderer`), keeps the content within the edges,
/// coasts, and bounces back (`checkNeedBounce`, `checkBounceBoundary`).
class ScrollViewEx : public kivra::ui::ScrollView {
public:
    using Vec2 = kivra::Vec2;

    static ScrollViewEx* create() { return kivra::create<ScrollViewEx>(); }
    static Node* createInstance() { return create(); }

    std::string getDescription() const override { return "ScrollViewEx"; }

    /// Each replaces the listener of its kind. They hear an event in this order, before the general listener.
    template <class Target>
    void addEventListenerScrollView(Target* target, void (Target::*selector)(Widget&, EventType)) {
        listeners_.setTarget(target, selector);
    }
    void addEventListener(WidgetListeners<EventType>::Callback callback) {
        listeners_.callback = std::move(callback);
    }

    // At once. What moves along both axes needs Direction::Both, and otherwise does nothing.

    void jumpToTop() { jumpToPercentVertical(kTopLeft.y); }
    void jumpToBottom() { jumpToPercentVertical(kBottomRight.y); }
    void jumpToLeft() { jumpToPercentHorizontal(kTopLeft.x); }
    void jumpToRight() { jumpToPercentHorizontal(kBottomRight.x); }
    void jumpToTopLeft() { jumpToPercentBothDirection(kTopLeft); }
    void jumpToTopRight() { jumpToPercentBothDirection(kTopRight); }
    void jumpToBottomLeft() { jumpToPercentBothDirection(kBottomLeft); }
    void jumpToBottomRight() { jumpToPercentBothDirection(kBottomRight); }
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);

    // The same over `time` seconds, slowing down if `attenuated`. The horizontal ones are the base's.

    void scrollToTop(float time, bool attenuated) { scrollToPercentVertical(kTopLeft.y, time, attenuated); }
    void scrollToBottom(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated);
    void scrollToTopRight(float time, bool attenuated);
    void scrollToBottomLeft(float time, bool attenuated);
    void scrollToBottomRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float time, bool attenuated);

    /// 0 along an axis with nothing to scroll.
    float getVerticalPercent() const;
    float getHorizontalPercent() const;
    Vec2 getBothPercent() const { return {getHorizontalPercent(), getVerticalPercent()}; }
    bool isInBottom() const { return position().y == 0; }

    /// Moves the content at once or, while a finger is down, by gliding. False when it meets an edge.
    virtual bool scrollChildren(float dx, float dy, bool glide);

    /// Empties the inner container, ending the children's actions and timers with `cleanup`.
    virtual void removeAllChildrenWithCleanup(bool cleanup) { ScrollView::removeAllChildren(cleanup); }
    void removeAllChildren(bool cleanup = true) override { removeAllChildrenWithCleanup(cleanup); }

    void update(float seconds) override;

protected:
    void fireEvent(EventType event) override;
    double now() const override;
    void handlePressLogic(const kivra::Touch& touch) override;
    void handleMoveLogic(const kivra::Touch& touch) override;
    void handleReleaseLogic(const kivra::Touch& touch) override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    static constexpr Vec2 kTopLeft{0, 0};
    static constexpr Vec2 kTopRight{100, 0};
    static constexpr Vec2 kBottomLeft{0, 100};
    static constexpr Vec2 kBottomRight{100, 100};

    Vec2 position() const { return getInnerContainer()->getPosition(); }
    void jumpTo(Vec2 destination);
    void advanceGlide();

    Vec2 glideTarget_;
    int glideStepsLeft_ = 0;
    bool held_ = false;
    WidgetListeners<EventType> listeners_;
};

}  // namespace common::ui
