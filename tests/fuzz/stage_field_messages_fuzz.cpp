// The stage's field messages into the wired stage on the sample map: the input is up to eight
// messages cut by their size words, each handed to the field link's dispatcher; then three
// frames.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/stage_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  if (size > 65536) return 0;
  fuzz::StageRig& rig = fuzz::StageRig::Get();
  for (std::span<const uint8_t> m : fuzz::StageRig::Messages({data, size}, 8)) rig.Field(m);
  rig.Frames(3);
  return 0;
}
