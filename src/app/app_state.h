#pragma once

namespace vaelmoor {

// Puts the shell's own values back to their process-start state: start-up, the window
// procedure, the frame loop, the wiring (releasing what its steps own) and the shell's seam
// structs. Tests call it in their fixtures so that any order of tests in one process sees the
// same start. Main thread.
void ResetAppState();

}  // namespace vaelmoor
