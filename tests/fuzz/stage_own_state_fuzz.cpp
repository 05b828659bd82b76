// The own character's state messages into the wired stage on the sample map. The first byte picks
// the message's id from the family's table; the rest is the message, its own id replaced, handed to
// the field link's dispatcher; then three frames.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/stage_families.h"
#include "fuzz/stage_rig.h"
#include "net/wire_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if (choice.rest.size() < 4 || choice.rest.size() > 65536) return 0;
  std::vector<uint8_t> m(choice.rest.begin(), choice.rest.end());
  constexpr std::span<const uint16_t> ids = fuzz::kOwnStateIds;
  PutLe16(m.data() + 2, ids[choice.selector % ids.size()]);
  fuzz::StageRig& rig = fuzz::StageRig::Get();
  rig.Field(m);
  rig.Frames(3);
  return 0;
}
