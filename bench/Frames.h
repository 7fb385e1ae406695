// The two drawing budgets, for whatever scene is on stage.
#pragma once

#include <string>
#include <vector>

#include "bench/Report.h"

struct SDL_Renderer;

namespace bench {

/// Waits until the driver has really drawn the frame, by reading a pixel back.
void awaitDrawing(SDL_Renderer* renderer);

/// Runs one frame as the window's loop does, and tells whether it was drawn.
bool drawFrame();

/// The most draw calls that a frame of a moving scene takes.
class DrawCallCounter {
public:
    /// A frame in which nothing has changed does not count.
    void runFrame();
    /// Counts the frame that the director has just drawn.
    void countDrawnFrame();
    void report(Report& report, const std::string& what) const;

private:
    size_t most_ = 0;
};

/// Times the frames of a moving scene, each against SDL drawing the same quads from a ready list.
class FrameMeter {
public:
    /// A frame in which nothing has changed does not count.
    void runFrame();
    /// The median times, and the most draw calls that a frame took.
    void report(Report& report, const std::string& what) const;

private:
    std::vector<double> ours_;
    std::vector<double> bare_;
    DrawCallCounter drawCalls_;
};

/// Runs ten seconds of a scene at rest, and reports the frames drawn and the allocations made.
void reportRest(Report& report, const std::string& what);

}  // namespace bench
