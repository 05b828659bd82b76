#pragma once

// The wired stage of stage_rig.h with the game's windows: the sample world's files, tables and
// configuration as the client's start-up reads them, every installer of the client run, the game
// dialogs built once as the loading chapter builds them, then the stage on the sample map with
// the messenger link counted active. Each input's messages reach the field link's dispatcher or
// the messenger's, the family's windows open first; a frame and a draw of the stage and its open
// windows follow, and the state the messages set is put back (not the dialogs rebuilt).

#include <cstddef>
#include <cstdint>

#include "fuzz/window_families.h"

namespace vaelmoor::fuzz {

// The body of each window harness: one input of `family` to the rig, built on first use. The
// rig (window_rig.cpp) is compiled once for every window harness.
int RunWindowInput(const WindowFamily& family, const uint8_t* data, size_t size);

}  // namespace vaelmoor::fuzz
