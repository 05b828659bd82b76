// ".mot" motion files as the client loads them by path, then every motion's frame count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "resources/motion_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.mot", data, size);
  vaelmoor::jMotionSet motions;
  motions.Load(std::string("input.mot"));
  for (int32_t i = -1; i <= motions.motionCount; ++i) motions.GetMotionValue(i);
  return 0;
}
