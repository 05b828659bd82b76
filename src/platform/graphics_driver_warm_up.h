#pragma once

namespace vaelmoor {

// Loads the software GL driver's library on a thread of its own while start-up reads its files,
// so that the main window's GL set-up finds it loaded. Every Mesa driver name is the same file
// (the loader sees one library), so loading the software one early serves whichever driver the
// display picks. Nothing without a display, or when the library is not where Mesa keeps it; a
// second call does nothing. Main thread.
void StartGraphicsDriverWarmUp();

// Waits for the loading thread; the window system calls it before it sets up GL. Main thread.
void FinishGraphicsDriverWarmUp();

}  // namespace vaelmoor
