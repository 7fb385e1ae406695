#pragma once

namespace slidergame_app {

/// A part of a game's view that takes touches only when both the game and the popups let it.
class BaseView {
public:
    virtual ~BaseView() = default;

    /// False while a popup covers the game.
    virtual void enableUI(bool enable) {
        uiEnabled_ = enable;
        enableView(enable);
    }
    /// A widget overrides it, calls this first and then follows `isViewEnabled`.
    virtual void enableView(bool enable) { viewEnabled_ = enable && canEnableView(); }

    bool canEnableView() const { return uiEnabled_; }
    bool isViewEnabled() const { return viewEnabled_; }

private:
    bool uiEnabled_ = true;
    bool viewEnabled_ = true;
};

}  // namespace slidergame_app
