#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace kivra {

/// One picture's worth of quads, gathered into as few draw calls as will give the same picture: a quad joins
/// the earliest batch of its texture that nothing under it is drawn after. It reuses its memory.
class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< In points from the top-left corner.
        Color color;    ///< Premultiplied.
        Vec2 uv;
    };
    using Corners = std::array<Vertex, 4>;

    struct Quad {
        Corners corners;
        Texture* texture;  ///< Null for a plain colour.
        Rect bounds;
        Rect clip;
        float globalZ;
    };

    /// One draw call.
    struct Batch {
        Ptr<Texture> texture;
        Rect clip;
        std::vector<Corners> quads;
    };

    /// Empties the list, and gives the canvas that fills it for a target of `size` points.
    Canvas begin(Size size, float pixelsPerPoint);
    void add(const Quad& quad) { quads_.push_back(quad); }
    /// Forms the batches.
    void end();

    Size getSize() const { return size_; }
    std::span<const Batch> getBatches() const { return {batches_.data(), batchCount_}; }

private:
    void place(const Quad& quad);
    size_t findBatch(const Quad& quad, size_t earliest);

    Size size_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    /// A grid over the target, holding for each cell the last batch that draws in it.
    std::vector<uint16_t> lastBatchAt_;
    size_t columns_ = 0;
};

}  // namespace kivra
