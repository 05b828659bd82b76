// The bag, the storage and the quick slots on the wired stage with the game's windows
// (window_rig.h): up to eight messages of the family's ids to the field and messenger dispatchers,
// then a frame and a draw.
#include <cstddef>
#include <cstdint>

#include "fuzz/window_families.h"
#include "fuzz/window_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  return fuzz::RunWindowInput(fuzz::kWindowFamilies[0], data, size);
}
