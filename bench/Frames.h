// The two drawing budgets, for whatever scene is on stage.
#pragma once

#include <string>

#include "bench/Report.h"

namespace bench {

/// Runs and draws `frames` frames of a moving scene. Reports their time against SDL drawing the same quads
/// from a ready list, and the most draw calls that one of them took.
void reportMovingFrames(Report& report, const std::string& what, int frames);

/// Runs ten seconds of a scene at rest, and reports the frames drawn and the allocations made.
void reportRest(Report& report, const std::string& what);

}  // namespace bench
