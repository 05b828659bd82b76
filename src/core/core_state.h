#pragma once

namespace vaelmoor {

// Puts core's process-wide values back to their process-start state: the process globals and
// the account level, the launch forms, the chapter machine (its table emptied), the screen
// size, the code page and font slots, and the debug timers' sections. The installed ports and
// the objects core only points at (the resource configuration, the debug monitor) are left
// alone: their owners release them. Main thread; tests call it in their fixtures.
void ResetCoreState();

}  // namespace vaelmoor
