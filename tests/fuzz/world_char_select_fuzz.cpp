// The sample world's character-select server reading what a client sends: whole messages cut
// by their size words, each answered against the account's slots.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/wire_bytes.h"
#include "world/char_select_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  using namespace vaelmoor::world;
  const WorldSettings settings;
  auto slots = CharSelectTestServer::EmptySlots(settings);
  for (size_t at = 0; at + 12 <= size;) {
    const size_t length = GetLe16(data + at + 4);
    if (length < 12 || at + length > size) break;
    CharSelectTestServer::AnswerTo(std::vector<uint8_t>(data + at, data + at + length), slots,
                                   settings);
    at += length;
  }
  return 0;
}
