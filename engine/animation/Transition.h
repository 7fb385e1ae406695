#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace kivra {

/// How one scene gives way to the next. L, R, T and B are the sides of the screen.
enum class TransitionStyle {
    RotoZoom,
    JumpZoom,
    MoveInL,
    MoveInR,
    MoveInT,
    MoveInB,
    SlideInL,
    SlideInR,
    SlideInB,
    SlideInT,
    ShrinkGrow,
    FlipX,
    FlipY,
    FlipAngular,
    ZoomFlipX,
    ZoomFlipY,
    ZoomFlipAngular,
    Fade,
    CrossFade,
    TurnOffTiles,
    SplitCols,
    SplitRows,
    FadeTR,
    FadeBL,
    FadeUp,
    FadeDown,
};

/// A scene that leads from the one on stage to another, and then hands the stage to that one. Both run
/// meanwhile, and neither is touched: `director().runScene(create<Transition>(style, 0.5f, next))`.
class Transition : public Scene {
public:
    Transition(TransitionStyle style, float duration, Scene* incoming);

    TransitionStyle getStyle() const { return style_; }
    Scene* getIncomingScene() const { return incoming_; }
    Scene* getOutgoingScene() const { return outgoing_; }
    /// The director gives it the scene that was on stage, if any.
    void setOutgoingScene(Scene* scene) { outgoing_ = scene; }

    void onEnter() override;
    void onExit() override;

protected:
    void draw(Canvas& canvas) override;

private:
    void finish();

    TransitionStyle style_;
    float duration_;
    float progress_ = 0;
    Ptr<Scene> incoming_;
    Ptr<Scene> outgoing_;
    Ptr<Texture> incomingPicture_;
    Ptr<Texture> outgoingPicture_;
    Connection touchGuard_;
};

}  // namespace kivra
