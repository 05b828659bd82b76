#pragma once

#include "bench_report.h"

namespace vaelmoor::bench {

// Start-up to the login screen fully shown, and the resident memory there by owner: each
// repetition starts the client afresh in a child process on a sample world of its own, in the
// area launch form, which shows the login screen before any server is asked, on a virtual
// display the case starts for itself.
bool RunStartupCase(const Options& o);

// The child's side: runs the client's start-up in `folder` and writes its marks and its resident
// memory to `result` once the login screen is fully shown. Returns the process exit code.
int RunStartupChild(const char* folder, const char* result);

}  // namespace vaelmoor::bench
