#pragma once

#include "common/nodes/NodeBinder.h"
#include "roulette_app/widgets/Animation.h"

namespace roulette_app {

using common::NodeBinder;

/// Works one node of the loaded scene. It draws nothing itself; its own visibility says whether that node is
/// meant to show. Nothing else may be called until `setWidgetNode` has succeeded.
class SceneWidget : public kivra::Node {
public:
    /// False for a null node, or one that lacks a child that the widget needs.
    bool setWidgetNode(kivra::Node* node);

    virtual void show() { setShown(true); }
    virtual void hide() { setShown(false); }
    virtual void reset() { stopAllActions(); }

protected:
    /// Names the children that the widget needs.
    virtual void findNodes(NodeBinder& nodes) = 0;
    /// Gives them their handlers and their first look, once all are found.
    virtual void setUp() {}

    kivra::Node& node() const { return *node_; }

private:
    void setShown(bool shown);

    kivra::Node* node_ = nullptr;
};

/// A widget whose node grows into view and shrinks out of it.
class PopUpWidget : public SceneWidget {
public:
    static constexpr float kSmall = 0.5f;
    static constexpr float kSeconds = 0.1f;

    void show() override;
    void hide() override;
    /// Does nothing when the widget is in view and at rest.
    void showWithAnimation(const AnimationCallbacks& callbacks);
    /// Does nothing when the widget is hidden.
    void hideWithAnimation(const AnimationCallbacks& callbacks);

protected:
    virtual kivra::Action growth() const { return act::scaleTo(kSeconds, 1); }
    virtual kivra::Action shrinkage() const { return act::scaleTo(kSeconds, kSmall); }
};

}  // namespace roulette_app
