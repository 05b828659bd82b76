#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// Bytes the process's allocator has handed out and not taken back (the heap in use).
uint64_t HeapInUseBytes();
// Bytes the allocator holds free in its arenas: handed back by the program, kept from the system.
uint64_t HeapFreeHeldBytes();
// Gives the allocator's free pages back to the system (malloc_trim); true when any went back.
bool ReturnFreeHeap();
// Large blocks stay mapped on their own and free pages above the heap go back at once, instead of
// the allocator raising both limits after the start-up's first large temporaries.
void KeepAllocatorThresholdsFixed();

// One group of the process's resident memory, from the kernel's map of it.
struct ResidentGroup {
  std::string owner;
  uint64_t kib = 0;
};

// The resident memory of this process by owner: the heap, other anonymous maps, the stack,
// the program, the GL driver's libraries, other libraries and other files. Sorted, largest first.
std::vector<ResidentGroup> ResidentByOwner();
// The same of another process by its id (the program being its own executable); empty when the
// process cannot be read.
std::vector<ResidentGroup> ResidentByOwner(int32_t pid);
// The largest mapped files of one owner group (ResidentByOwner's names), by resident KiB, at most
// `count` of them, largest first; each group's owner is the file's path.
std::vector<ResidentGroup> LargestResidentFiles(const std::string& owner, size_t count);

// The resident total (VmRSS) and its high-water mark (VmHWM) in KiB; -1 when unknown.
int64_t ResidentKib();
int64_t ResidentHighWaterKib();

}  // namespace vaelmoor
