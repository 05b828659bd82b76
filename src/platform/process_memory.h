#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// Bytes the process's allocator has handed out and not taken back (the heap in use).
uint64_t HeapInUseBytes();

// One group of the process's resident memory, from the kernel's map of it.
struct ResidentGroup {
  std::string owner;
  uint64_t kib = 0;
};

// The resident memory of this process by owner: the heap, other anonymous maps, the stack,
// the program, the GL driver's libraries, other libraries and other files. Sorted, largest first.
std::vector<ResidentGroup> ResidentByOwner();

// The resident total (VmRSS) and its high-water mark (VmHWM) in KiB; -1 when unknown.
int64_t ResidentKib();
int64_t ResidentHighWaterKib();

}  // namespace vaelmoor
