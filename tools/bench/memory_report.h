#pragma once

#include <cstdint>
#include <vector>

#include "platform/process_memory.h"

namespace vaelmoor::bench {

// The largest resident files of the GL driver's and the other libraries, largest first.
std::vector<ResidentGroup> LargestLibraryFiles();
// Prints them, indented under the memory by owner.
void PrintLargestFiles(const std::vector<ResidentGroup>& files);
// Prints what the images hold: their textures in the driver and their CPU copies.
void PrintImageMemory(int64_t texture_bytes, int64_t copy_bytes);

}  // namespace vaelmoor::bench
