#pragma once

namespace vaelmoor {

// Connects the one character-select chapter to its callers (the chapter table's entries 2 and 3
// are filled with the rest of the table by the data start-up): the chapter machine's
// channel-table load, and the login link's character-selection
// hooks (create, server list, selection answer, second password, selected address and port).
// Main thread, during start-up; calling it again installs the same again.
void InstallCharSelect();

}  // namespace vaelmoor
