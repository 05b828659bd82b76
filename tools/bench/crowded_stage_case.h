#pragma once

#include "bench_report.h"

namespace vaelmoor::bench {

// The real stage on the sample map, crowded with monsters, other players, effects and
// particles: its update, and its submit against a bare replay of the triangles it sent. Then
// the resident memory on the stage by owner. Runs on a window and device of its own; leaves
// the process's globals to the process's end (run it last).
bool RunCrowdedStageCase(const Options& o);

}  // namespace vaelmoor::bench
