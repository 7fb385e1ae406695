/*
 * Steps the director frame by frame and measures what its drawing costs. The meter times the
 * engine's frame, then times SDL presenting the same draw list from vertices prepared beforehand,
 * so that the ratio shows what the engine adds. Both times run until a pixel has been read back.
 * Frames that the director did not redraw are left out, and a moving scene without a single drawn
 * frame is reported as a failure.
 */
#include "bench/Frames.h"

#include <SDL_render.h>

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace bench {
namespace {

using kivra::director;

constexpr double kMostFrameRatio = 1.25;
// The bound is inclusive: 30 draw calls pass and 31 miss.
constexpr double kMostDrawCalls = 30;
constexpr int kFramesAtRest = 600;

/// A frame as plain SDL data.
class ReadyList {
public:
    explicit ReadyList(const kivra::DrawList& list) {
        for (const auto& batch : list.getBatches()) {
            const kivra::Rect& clip = batch.clip;
            // SDL measures a clip from the top and the list from the bottom, so the top edge is
            // taken from the list's height. In a list 720 high, a clip that spans 100 to 300
            // starts at 720 - 300 = 420.
            Call call{batch.texture ? batch.texture->getHandle() : nullptr,
                      {static_cast<int>(clip.minX()), static_cast<int>(list.getSize().height - clip.maxY()),
                       static_cast<int>(clip.size.width), static_cast<int>(clip.size.height)}};
            for (const auto& quad : batch.quads) {
                // Without an index array, SDL takes the vertices three by three. Corners 0 and 2
                // are therefore repeated, and each quad becomes two triangles of six vertices in
                // all.
                for (const int corner : {0, 1, 2, 0, 2, 3}) {
                    const auto& [position, color, uv] = quad[corner];
                    call.vertices.push_back(
                        {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
                }
            }
            calls_.push_back(std::move(call));
        }
    }

    void present(SDL_Renderer* renderer) const {
        SDL_RenderClear(renderer);
        for (const Call& call : calls_) {
            SDL_RenderSetClipRect(renderer, &call.clip);
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), nullptr, 0);
        }
        // The clip stays set on the renderer, so it is lifted for whoever draws next.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
    };

    std::vector<Call> calls_;
};

double secondsUntilDrawn(SDL_Renderer* renderer, const std::function<void()>& draw) {
    return secondsOf([&] {
        draw();
        awaitDrawing(renderer);
    });
}

}  // namespace

void awaitDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    kivra::Color pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool drawFrame() {
    director().step(kivra::kFrameSeconds);
    return director().drawIfChanged();
}

void DrawCallCounter::runFrame() {
    if (drawFrame()) countDrawnFrame();
}

// Reads the director's present list, so it must be called before another frame replaces it.
void DrawCallCounter::countDrawnFrame() {
    most_ = std::max(most_, director().getDrawList().getBatches().size());
}

void DrawCallCounter::report(Report& report, const std::string& what) const {
    if (most_ == 0) return report.fail(what + ": nothing moved");
    report.limit(what + ": draw calls", static_cast<double>(most_), kMostDrawCalls);
}

void FrameMeter::runFrame() {
    SDL_Renderer* renderer = director().getView()->getRenderer().getHandle();
    bool drawn = false;
    const double seconds = secondsUntilDrawn(renderer, [&] { drawn = drawFrame(); });
    if (!drawn) return;
    // Built after the engine's frame, so that it holds the same quads, and outside both timings,
    // so that the conversion burdens neither side.
    const ReadyList list(director().getDrawList());
    ours_.push_back(seconds);
    bare_.push_back(secondsUntilDrawn(renderer, [&] { list.present(renderer); }));
    drawCalls_.countDrawnFrame();
}

void FrameMeter::report(Report& report, const std::string& what) const {
    if (ours_.empty()) return report.fail(what + ": nothing moved");
    report.ratio(what + ": a frame", {median(ours_), median(bare_)}, kMostFrameRatio);
    drawCalls_.report(report, what);
}

void reportRest(Report& report, const std::string& what) {
    // Takes in whatever changed last, so that the frames counted below start from rest.
    drawFrame();
    int drawn = 0;
    const size_t allocations = allocationsOf([&] {
        for (int frame = 0; frame < kFramesAtRest; ++frame) drawn += drawFrame();
    });
    report.limit(what + ": frames drawn", drawn, 0);
    report.limit(what + ": allocations", static_cast<double>(allocations), 0);
}

}  // namespace bench
