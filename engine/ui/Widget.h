#pragma once

#include <functional>
#include <optional>

#include "engine/events/Events.h"
#include "engine/scene/Node.h"

namespace kivra::ui {

/// Ended is a release on the widget; any other end of a touch is Canceled.
enum class TouchEventType { Began, Moved, Ended, Canceled };

enum class FocusDirection { Left, Right, Up, Down };

/// Where a widget sits across the line of a linear layout. Start is the left or the top.
enum class LinearGravity { Start, Center, End };

struct LinearLayoutParameter {
    LinearGravity gravity = LinearGravity::Start;
    /// The room before the widget, along the line.
    float margin = 0;
};

/// A node that can be pressed, focused and cloned. It anchors at its middle, cascades its colour and opacity,
/// and takes no touches until it is told to. Make one with `create<T>()`.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchEventType type)>;
    using GeneralCallback = std::function<void(Widget& sender, int event)>;

    Widget();
    ~Widget() override;

    /// The name of the class.
    virtual std::string getDescription() const { return "Widget"; }
    /// A copy with the same callbacks, and with copies of those children that are widgets.
    Widget* clone() const;

    // Size and place

    /// Fixes the size. Until then a widget is as large as its picture or its text.
    void setContentSize(Size size) override;
    /// In fractions of the parent's size: 0.5 is half. See PercentLayout.
    void setSizePercent(Vec2 fractions);
    void setPositionPercent(Vec2 fractions);
    /// Applies the percent size and position, if the parent's size has changed.
    virtual void updateSizeAndPosition();
    const LinearLayoutParameter& getLayoutParameter() const { return layoutParameter_; }
    void setLayoutParameter(LinearLayoutParameter parameter);

    // State

    /// A widget that is not enabled looks as if it were not bright, and neither it nor the widgets below it
    /// take touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { changeState(enabled_, enabled); }
    /// Only a look: a widget that is not bright still takes touches.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { changeState(bright_, bright); }
    /// True under a finger, and for as long as `setHighlighted` says so.
    bool isHighlighted() const { return highlighted_ || pressed_; }
    void setHighlighted(bool highlighted) { changeState(highlighted_, highlighted); }
    /// Whether a release now would be a click.
    bool isPressed() const { return pressed_; }

    // Touches

    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switching it off gives up a press in progress.
    void setTouchEnabled(bool enabled);
    /// Whether a touch on the widget is kept from what lies behind it, as it is at first.
    bool isSwallowTouches() const { return swallowsTouches_; }
    void setSwallowTouches(bool swallows) { swallowsTouches_ = swallows; }
    /// Each replaces the callback of its kind. A callback may remove the widget.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    /// Called for TouchEventType::Ended only.
    void addClickEventListener(std::function<void()> callback) { clickCallback_ = std::move(callback); }
    /// Hears, by number, the events of a widget's own kind, such as those of a scroll view.
    void addGeneralEventListener(GeneralCallback callback) { generalCallback_ = std::move(callback); }

    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    /// The touch that is down can no longer end in a click, wherever the finger goes.
    void giveUpPress();
    bool hasGivenUpPress() const { return pressGivenUp_; }

    // Focus. One widget has it at most.

    static Widget* getFocusedWidget();
    bool isFocused() const { return getFocusedWidget() == this; }
    void setFocused(bool focused);
    bool isFocusEnabled() const { return focusEnabled_; }
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    /// Where the focus goes from `current`; `current` itself when there is nowhere to go.
    virtual Widget* findNextFocusedWidget(FocusDirection direction, Widget* current);

    void onEnter() override;
    void onExit() override;

protected:
    virtual void onSizeChanged();
    /// Enabled, bright, highlighted or pressed has changed.
    virtual void onStateChanged() {}
    virtual void onFocusChanged() {}

    bool hasFixedSize() const { return fixedSize_; }
    /// The size of the picture or the text, which counts until the size is fixed.
    void setNaturalSize(Size size);
    void fireGeneralEvent(int event);

    /// Returns whether the widget takes the touch. The other three hear only of a touch that it took.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Hears of a touch on a widget below, before that widget acts on it, and passes it on upwards.
    virtual void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch);

    virtual Widget* createCloneInstance() const { return create<Widget>(); }
    /// Takes over what every widget has.
    void copyProperties(const Widget& source);
    /// Takes over what the class adds to a plain widget. An override calls the base.
    virtual void copySpecialProperties(const Widget& /*source*/) {}
    virtual void copyClonedWidgetChildren(const Widget& source);

private:
    void changeState(bool& member, bool value);
    void resize(Size size);
    void requestParentLayout();

    TouchHandlers touchHandlers();
    bool takesTouches() const;
    Widget* parentWidget() const;
    void followFinger(const Touch& touch);
    void endTouch(TouchEventType type, const Touch& touch);
    void tellAncestors(TouchEventType type, Widget& sender, const Touch& touch);
    void fireTouchEvent(TouchEventType type);

    bool fixedSize_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool pressGivenUp_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool focusEnabled_ = true;
    LinearLayoutParameter layoutParameter_;
    /// The touch that is down on the widget, as last seen.
    std::optional<Touch> touch_;
    Connection touchConnection_;
    TouchCallback touchCallback_;
    std::function<void()> clickCallback_;
    GeneralCallback generalCallback_;
};

}  // namespace kivra::ui
