#pragma once

namespace vaelmoor {

// Connects the one character-select chapter to its callers: entries 2 and 3 of the chapter
// table, the chapter machine's channel-table load, and the login link's character-selection
// hooks (create, server list, selection answer, second password, selected address and port).
// Main thread, during start-up; calling it again installs the same again.
void InstallCharSelect();

}  // namespace vaelmoor
