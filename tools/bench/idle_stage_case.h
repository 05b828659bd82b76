#pragma once

#include "bench_report.h"

namespace vaelmoor::bench {

// The idle stage: the real client, a process of its own on a virtual display of the case's own,
// goes from the launcher's login through the channel choice and a new character's creation onto
// the sample map (the world's roles served from this process on free ports), then gets no input
// for the measured time. Prints the CPU time of its main thread, of the software GL driver's
// threads and of the whole process as shares of one core, against the limits an idle client
// keeps (main thread 20%, process 80%); false when the stage was not reached or a share is over.
bool RunIdleStageCase(const Options& o);

}  // namespace vaelmoor::bench
