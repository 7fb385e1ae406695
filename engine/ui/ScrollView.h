#pragma once

#include <optional>

#include "engine/ui/Layout.h"

namespace kivra::ui {

/// Clips an inner container, which holds the children, and moves it under the finger. It coasts after a flick
/// and can bounce at the edges. It has no scroll bar.
///
/// A position here is that of the container's lower-left corner. In percent, 0 is the top or the left.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight
    };

    ScrollView();

    std::string getDescription() const override { return "ScrollView"; }

    /// Vertical at first.
    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    /// Whether the content can be pulled a little past its edges, and springs back; off at first.
    bool isBounceEnabled() const { return bounces_; }
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    bool isInertiaScrollEnabled() const { return coasts_; }
    void setInertiaScrollEnabled(bool enabled) { coasts_ = enabled; }

    Layout* getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Never smaller than the view. The top of the content stays where it is.
    void setInnerContainerSize(Size size);

    /// An attenuated scroll slows down as it arrives.
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) {
        scrollToPercentHorizontal(100, seconds, attenuated);
    }
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);

    // These act on the inner container.
    using Layout::addChild;
    void addChild(Node* child) override { inner_->addChild(child); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override { inner_->removeAllChildren(cleanup); }
    const Children& getChildren() const override { return inner_->getChildren(); }
    Type getLayoutType() const override { return inner_->getLayoutType(); }
    void setLayoutType(Type type) override { inner_->setLayoutType(type); }

    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;
    void onEnter() override;
    void update(float seconds) override;

protected:
    /// Where a step ends, and whether it got there without meeting an edge.
    struct Step {
        Vec2 position;
        bool free = true;
    };

    virtual void fireEvent(EventType event) { fireGeneralEvent(static_cast<int>(event)); }
    /// The clock that a flick is timed by, in seconds. Here it is game time.
    virtual double now() const { return gameTime_; }

    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    virtual void handleReleaseLogic(const Touch& touch);
    void startRecordSlidAction();
    /// Bounces back from beyond an edge, or else coasts if the slide was fast enough.
    virtual void endRecordSlidAction();

    /// The position with the content's top right corner in the view's; (0, 0) is the other extreme.
    Vec2 lowestPosition() const;
    Vec2 positionAtPercent(Vec2 percent) const;
    /// The way from one screen point to another, in the view's space and along the axes that it scrolls.
    Vec2 dragBetween(Vec2 from, Vec2 to) const;
    /// Cuts a step short at the edges, and fires its events. It moves nothing.
    Step limitStep(Vec2 from, Vec2 to);
    /// Moves the content at once; false when it met an edge.
    bool stepTo(Vec2 position);
    void startAutoScrollChildrenWithDestination(Vec2 destination, float seconds, bool attenuated);
    void startAutoScrollChildrenWithOriginalSpeed(Vec2 direction, float speed);
    void stopAutoScrollChildren() { motion_.reset(); }
    bool scrollsX() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
    bool scrollsY() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create<ScrollView>(); }
    void copySpecialProperties(const Widget& source) override;

private:
    /// A movement of the content that no finger drives.
    struct Motion {
        enum class Kind { Steady, Attenuated, Bounce };

        Vec2 advance(float seconds);
        bool isOver() const;

        Kind kind;
        Vec2 from;
        Vec2 to;
        float duration;
        float elapsed = 0;
    };

    /// Makes the inner container.
    void initRenderer();
    void fitInnerContainer();
    Vec2 nearestInside(Vec2 position) const;
    /// Starts a bounce back when the content lies past an edge and bouncing is on.
    bool checkNeedBounce();
    /// Tells the listeners of each edge that the content lies past: a scroll to it.
    void checkBounceBoundary();
    void advanceAutoScroll(float seconds);
    void advanceBounce(float seconds);
    void endOwnTouch(const Touch& touch);

    Ptr<Layout> inner_;
    Size wantedInnerSize_;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;
    bool coasts_ = true;
    std::optional<Motion> motion_;
    /// Whether the touch in progress reaches the view through a child.
    bool intercepting_ = false;
    double gameTime_ = 0;
    double slideStart_ = 0;
    Vec2 slide_;
};

}  // namespace kivra::ui
