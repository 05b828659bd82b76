// Another player's relay traffic into the wired stage on the sample map, as a hostile peer would
// send it: the first byte's low bit sends the datagram from the relay or straight from the other
// character's address, the next bit hands it to the field link's dispatcher as a forwarded relay
// id instead; the rest of the byte is the number of frames after it (1 to 4).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "fuzz/stage_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if (choice.rest.size() > 4096) return 0;  // the socket reads at most one such datagram
  fuzz::StageRig& rig = fuzz::StageRig::Get();
  if ((choice.selector & 2) != 0)
    rig.Field(choice.rest);
  else
    rig.Relay(choice.rest, (choice.selector & 1) != 0);
  rig.Frames(1 + ((choice.selector >> 2) & 3));
  return 0;
}
