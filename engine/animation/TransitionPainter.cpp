/*
 * Composes a moment of a transition from textured rectangles. paint picks a method by style, which
 * works out a Pose for each picture or tile from the progress, and draw turns that into a canvas
 * transform and a tint. Shifts, pieces and tile places are fractions of the screen with y pointing
 * up, so they suit any size. Nothing is kept between calls: the same progress gives the same
 * picture.
 */
#include "engine/animation/TransitionPainter.h"

#include <algorithm>
#include <numbers>

#include "engine/actions/Ease.h"

namespace kivra {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kTop{0, 1};
constexpr Vec2 kBottom{0, -1};

constexpr float kUprightAxis = 0;
constexpr float kDiagonalAxis = 45;
constexpr float kLevelAxis = 90;

constexpr int kTileColumns = 10;
constexpr int kTileRows = 14;
constexpr int kSplitStrips = 3;

Vec2 evenly(float scale) {
    return {scale, scale};
}

/// From 0 to 1 while `time` goes from `begin` to `end`.
float ramp(float time, float begin, float end) {
    // `begin` and `end` must differ. For example, ramp(0.75, 0.5, 1) is 0.5, and times outside the
    // span give 0 or 1.
    return std::clamp((time - begin) / (end - begin), 0.f, 1.f);
}

/// A number below 1 that looks random, and is always the same for a tile.
float lotOf(int column, int row) {
    // Adding 1 keeps the first tile from hashing to 0. The unsigned products wrap around by design
    // of the type, and the 16 bits kept at the end are at most 65535, so the result stays below 1.
    auto bits = static_cast<uint32_t>(row * kTileColumns + column + 1) * 2654435761U;
    bits = (bits ^ bits >> 15) * 2246822519U;
    return static_cast<float>(bits >> 16) / 65536;
}

}  // namespace

void TransitionPainter::paint(TransitionStyle style) const {
    switch (style) {
        using enum TransitionStyle;
        case RotoZoom: return rotoZoom();
        case JumpZoom: return jumpZoom();
        case MoveInL: return moveIn(kLeft, false);
        case MoveInR: return moveIn(kRight, false);
        case MoveInT: return moveIn(kTop, false);
        case MoveInB: return moveIn(kBottom, false);
        case SlideInL: return moveIn(kLeft, true);
        case SlideInR: return moveIn(kRight, true);
        case SlideInB: return moveIn(kBottom, true);
        case SlideInT: return moveIn(kTop, true);
        case ShrinkGrow: return shrinkGrow();
        case FlipX: return flip(kUprightAxis, false);
        case FlipY: return flip(kLevelAxis, false);
        case FlipAngular: return flip(kDiagonalAxis, false);
        case ZoomFlipX: return flip(kUprightAxis, true);
        case ZoomFlipY: return flip(kLevelAxis, true);
        case ZoomFlipAngular: return flip(kDiagonalAxis, true);
        // The opacity reaches 0 half-way, just when shownAlone changes pictures, so the change is
        // not seen.
        case Fade: return draw(shownAlone(), {.opacity = 1 - awayness()});
        case CrossFade: return crossFade();
        case TurnOffTiles: return turnOffTiles();
        case SplitCols: return split(kSplitStrips, 1, kTop);
        case SplitRows: return split(1, kSplitStrips, kLeft);
        case FadeTR: return fadeTiles(kTop + kRight);
        case FadeBL: return fadeTiles(kBottom + kLeft);
        case FadeUp: return fadeTiles(kTop);
        case FadeDown: return fadeTiles(kBottom);
    }
}

void TransitionPainter::draw(Texture* picture, const Pose& pose, const Rect& piece) const {
    if (!picture) return;
    const Size texels = picture->getPixelSize();
    // Pieces count from the bottom but pixels from the top: the bottom quarter, y from 0 to 0.25,
    // starts at 0.75 of the picture's height.
    const Rect pixels{texels.at({piece.minX(), 1 - piece.maxY()}),
                      {texels.width * piece.size.width, texels.height * piece.size.height}};
    const Size extent{size.width * piece.size.width, size.height * piece.size.height};
    const Rect area{-extent.middle(), extent};

    Canvas posed = canvas;
    // Read from right to left: `area` is centred on the origin, so it is scaled and turned about
    // its own middle before it moves to its place.
    posed.transform = canvas.transform * Transform::translation(size.at(piece.middle() + pose.shift)) *
                      Transform::rotation(pose.rotation) * Transform::scaling(pose.scale);
    posed.tint.a = static_cast<uint8_t>(std::lround(pose.opacity * kOpaque));
    posed.drawTexture(*picture, pixels, area);
}

void TransitionPainter::drawTiles(Texture* picture, int columns, int rows, const TilePoser& poseOf) const {
    const Size tile{1 / static_cast<float>(columns), 1 / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect piece{tile.at({static_cast<float>(column), static_cast<float>(row)}), tile};
            draw(picture, poseOf({column, row, piece.middle()}), piece);
        }
    }
}

void TransitionPainter::rotoZoom() const {
    constexpr float kTwoTurns = 720;
    // Half-way this is 720 degrees and at the end 1440, both whole turns, so the picture is
    // upright at the start, the change and the end.
    draw(shownAlone(), {.scale = evenly(1 - awayness()), .rotation = 2 * kTwoTurns * progress});
}

void TransitionPainter::jumpZoom() const {
    constexpr float kJumps = 2;
    constexpr float kJumpHeight = 0.15f;
    // The first half of the way out shrinks the picture to half size and the second hops it off.
    // At progress 0.3125 awayness is 0.625 and `gone` 0.25, the top of the first hop, 0.15 high.
    const float shrunk = ramp(awayness(), 0, 0.5f);
    const float gone = ramp(awayness(), 0.5f, 1);
    const float hop = kJumpHeight * std::abs(std::sin(gone * kJumps * std::numbers::pi_v<float>));
    draw(shownAlone(), {.shift{isFirstHalf() ? -gone : gone, hop}, .scale = evenly(1 - shrunk / 2)});
}

void TransitionPainter::moveIn(Vec2 from, bool pushes) const {
    const float come = ease::quadraticOut(progress);
    // When pushing, the two shifts differ by exactly `from`, so the pictures stay edge to edge.
    // Otherwise the incoming one slides over the other and must be drawn last.
    draw(outgoing, {.shift = pushes ? -from * come : Vec2{}});
    draw(incoming, {.shift = from * (1 - come)});
}

void TransitionPainter::shrinkGrow() const {
    constexpr float kAside = 1.f / 6;
    const float grown = ease::quadraticOut(progress);
    draw(outgoing, {.shift = kLeft * kAside * grown, .scale = evenly(1 - grown)});
    draw(incoming, {.shift = kRight * kAside * (1 - grown), .scale = evenly(grown)});
}

void TransitionPainter::flip(float axisAngle, bool zooms) const {
    // Falls from 1 to 0 half-way, where the picture is edge-on and can be changed unseen.
    const float facing = std::cos(awayness() * std::numbers::pi_v<float> / 2);
    // Turns the axis upright, narrows the width and turns back. An axis at 90 degrees therefore
    // narrows the height.
    const Transform turn =
        Transform::rotation(axisAngle) * Transform::scaling({facing, 1}) * Transform::rotation(-axisAngle);
    Canvas turned = canvas;
    turned.transform = canvas.transform * Transform::translation(size.middle()) * turn *
                       Transform::translation(-size.middle());
    // The inner painter has only a canvas and a size; its pictures are null and its progress 0.
    // The picture and the scale must come from this painter, as they do here.
    TransitionPainter{turned, size}.draw(shownAlone(), {.scale = evenly(zooms ? 1 - awayness() / 2 : 1)});
}

void TransitionPainter::crossFade() const {
    draw(outgoing, {});
    draw(incoming, {.opacity = progress});
}

void TransitionPainter::turnOffTiles() const {
    draw(incoming, {});
    drawTiles(outgoing, kTileColumns, kTileRows, [&](const Tile& tile) {
        // Lots lie from 0 to below 1, so no tile is off at progress 0 and every tile is off at 1.
        return Pose{.opacity = lotOf(tile.column, tile.row) < progress ? 0.f : 1.f};
    });
}

void TransitionPainter::split(int columns, int rows, Vec2 direction) const {
    const Vec2 shift = direction * ease::smooth(awayness());
    drawTiles(shownAlone(), columns, rows, [&](const Tile& tile) {
        // Neighbouring strips go opposite ways by up to a whole screen, so all are out of sight
        // when the picture changes.
        return Pose{.shift = (tile.column + tile.row) % 2 == 0 ? shift : -shift};
    });
}

void TransitionPainter::fadeTiles(Vec2 towards) const {
    // Each tile takes this share of the time to vanish; they start one after another.
    constexpr float kTileTime = 0.3f;
    const bool stripes = towards.x == 0;
    draw(incoming, {});
    drawTiles(outgoing, stripes ? 1 : kTileColumns, kTileRows, [&](const Tile& tile) {
        const Vec2 offset = tile.place - kAnchorMiddle;
        // Runs from 0 at the side or corner where the tiles vanish first to 1 at the one they
        // vanish towards. A tile in the middle has 0.5, so it starts to shrink at progress 0.35
        // and is gone at 0.65.
        const float along = 0.5f + (offset.x * towards.x + offset.y * towards.y) / (stripes ? 1 : 2);
        const float begin = along * (1 - kTileTime);
        const float left = 1 - ramp(progress, begin, begin + kTileTime);
        return Pose{.scale{stripes ? 1 : left, left}};
    });
}

}  // namespace kivra
