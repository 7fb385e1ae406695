#pragma once

#include <functional>

#include "common/queues/CasinoTimer.h"
#include "engine/ui/Widget.h"

namespace common::ui {

/// A transparent widget that calls a function when a finger has stayed on it for a while. What lies behind it
/// still gets the touch.
class LongTouchCatcher : public kivra::ui::Widget {
public:
    /// Null unless the delay, in seconds, is above 0 and there is a function.
    static LongTouchCatcher* create(float delay, std::function<void()> onLongTouch);

    LongTouchCatcher(float delay, std::function<void()> onLongTouch);

    bool init() override;
    void onExit() override;

protected:
    bool onTouchBegan(const kivra::Touch& touch) override;
    void onTouchMoved(const kivra::Touch& touch) override;
    void onTouchEnded(const kivra::Touch& touch) override;
    void onTouchCancelled(const kivra::Touch& touch) override;

private:
    void fire();

    CasinoTimer timer_;
    float delay_;
    std::function<void()> onLongTouch_;
};

}  // namespace common::ui
