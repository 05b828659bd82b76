#pragma once

#include "bench_report.h"

namespace vaelmoor::bench {

// The resident memory of the real client on the sample map (see RunOnStage): on arrival, after a
// walk that opens and closes the stage's windows, and through 20 minutes of that play repeated
// (--quick: no play beyond the first walk; the case is not part of the quick run, only of
// --case memory), each against the 150 MB the stage keeps to; the login screen's is the start-up
// case's. False when the stage was not reached or a figure is over.
bool RunMemoryCase(const Options& o);

}  // namespace vaelmoor::bench
