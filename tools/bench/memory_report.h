#pragma once

#include <vector>

#include "platform/process_memory.h"

namespace vaelmoor::bench {

// The largest resident files of the GL driver's and the other libraries, largest first.
std::vector<ResidentGroup> LargestLibraryFiles();
// Prints them, indented under the memory by owner.
void PrintLargestFiles(const std::vector<ResidentGroup>& files);

}  // namespace vaelmoor::bench
