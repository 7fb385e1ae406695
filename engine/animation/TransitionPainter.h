#pragma once

#include <functional>

#include "engine/animation/Transition.h"
#include "engine/render/Canvas.h"

namespace kivra {

/// Composes one moment of a transition from the pictures of its two scenes, either of which may be null.
struct TransitionPainter {
    const Canvas& canvas;
    Size size;
    Texture* outgoing;
    Texture* incoming;
    float progress;

    void paint(TransitionStyle style) const;

private:
    /// Where a piece of a picture goes: scaled and turned about its own middle, then shifted by fractions
    /// of the screen.
    struct Pose {
        Vec2 shift;
        Vec2 scale{1, 1};
        float rotation = 0;
        float opacity = 1;
    };
    struct Tile {
        int column;
        int row;
        Vec2 place;  ///< Of its middle, in fractions of the screen.
    };
    using TilePoser = std::function<Pose(const Tile&)>;

    /// The styles that show one scene at a time show the outgoing one for the first half.
    bool isFirstHalf() const { return progress < 0.5f; }
    Texture* shownAlone() const { return isFirstHalf() ? outgoing : incoming; }
    /// From 0 at either end to 1 half-way.
    float awayness() const { return 1 - std::abs(2 * progress - 1); }

    void draw(Texture* picture, const Pose& pose, const Rect& piece = {{0, 0}, {1, 1}}) const;
    void drawTiles(Texture* picture, int columns, int rows, const TilePoser& poseOf) const;

    void rotoZoom() const;
    void jumpZoom() const;
    void moveIn(Vec2 from, bool pushes) const;
    void shrinkGrow() const;
    void flip(float axisAngle, bool zooms) const;
    void crossFade() const;
    void turnOffTiles() const;
    void split(int columns, int rows, Vec2 direction) const;
    void fadeTiles(Vec2 towards) const;
};

}  // namespace kivra
