/*
 * Sorts the quads of a picture by globalZ and groups them into batches without changing what
 * covers what. Quads are gathered between begin() and end(); end() then places them one by one,
 * using a coarse grid that remembers the last batch drawn in each cell.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace kivra {
namespace {

constexpr float kCellSize = 4;

size_t cellAt(float coordinate) {
    return static_cast<size_t>(coordinate / kCellSize);
}

}  // namespace

Canvas DrawList::begin(Size size, float pixelsPerPoint) {
    // Batches are emptied but kept, so their vectors hold on to their memory, while the textures
    // are let go.
    size_ = size;
    quads_.clear();
    for (Batch& batch : batches_) {
        batch.texture.reset();
        batch.quads.clear();
    }
    batchCount_ = 0;
    // One cell more than is needed, for an edge that rounding has pushed outside.
    columns_ = cellAt(size.width) + 2;
    lastBatchAt_.assign(columns_ * (cellAt(size.height) + 2), 0);
    return {*this, pixelsPerPoint, {{}, size}};
}

// The sort is stable, so quads of equal globalZ stay in the order in which they were added.
void DrawList::end() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::globalZ))
        std::ranges::stable_sort(quads_, {}, &Quad::globalZ);
    for (const Quad& quad : quads_) place(quad);
}

void DrawList::place(const Quad& quad) {
    const size_t left = cellAt(quad.bounds.minX());
    const size_t width = cellAt(quad.bounds.maxX()) - left + 1;
    const auto forEachRow = [&](auto visit) {
        for (size_t row = cellAt(quad.bounds.minY()); row <= cellAt(quad.bounds.maxY()); ++row) {
            visit(&lastBatchAt_[row * columns_ + left]);
        }
    };

    // The highest batch under the quad is the first it may join: with 1 and 3 in its cells, it
    // starts at 3. Joining 3 itself is fine, as quads within a batch keep their order.
    uint16_t earliest = 0;
    forEachRow([&](const uint16_t* cells) {
        for (size_t cell = 0; cell < width; ++cell) earliest = std::max(earliest, cells[cell]);
    });
    const size_t batch = findBatch(quad, earliest);
    forEachRow([&](uint16_t* cells) { std::fill_n(cells, width, static_cast<uint16_t>(batch)); });
    batches_[batch].quads.push_back(quad.corners);
}

size_t DrawList::findBatch(const Quad& quad, size_t earliest) {
    for (size_t index = earliest; index < batchCount_; ++index) {
        if (batches_[index].texture == quad.texture && batches_[index].clip == quad.clip) return index;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    batches_[batchCount_].texture = quad.texture;
    batches_[batchCount_].clip = quad.clip;
    return batchCount_++;
}

}  // namespace kivra
