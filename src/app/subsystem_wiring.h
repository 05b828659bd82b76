#pragma once

#include <string>
#include <vector>

#include "app/process_objects.h"

namespace vaelmoor {

// The one list of the installers: each folder's Install<Folder>() in the order of the library
// line, and the shell's own adapters (app_wiring.h) last. The objects behind the start-up steps
// belong to the process-object table (process_objects.h). Tests leave all of this out and install
// what they need themselves.
//
// Threading: every call here belongs to the main thread and runs before WinMain.

// Runs the list once; calling it again does nothing.
void InstallSubsystems();

// Releases the process objects the installed steps created (text renderer and overlay, base
// sprites, input layer, connection thread, cursor set, render device) and forgets the
// installation, so InstallSubsystems runs again. Tests.
void ResetWiringState();

// Names of the parts installed so far, in their order (diagnostics, tests).
std::vector<std::string> InstalledSubsystems();

}  // namespace vaelmoor
