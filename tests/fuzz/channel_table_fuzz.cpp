// The channel table: the login server's raw table message copied into the select screen's
// table (even first byte), or the channel experience table "ChannelExp.etb" (odd).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "charselect/channel_exp_table.h"
#include "charselect/channel_table.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  if ((choice.selector & 1) == 0) {
    auto table = std::make_unique<ChannelTable>();
    if (table->CopyFromMessage(choice.rest.data(), choice.rest.size())) {
      for (int32_t server = -1; server <= 10; ++server) {
        for (int32_t channel = -1; channel <= 40; ++channel) {
          if (const ChannelRecord* r = table->Find(server, channel)) ChannelLoad(*r);
        }
      }
    }
  } else {
    fuzz::WriteInput("ChannelExp.etb", choice.rest.data(), choice.rest.size());
    std::vector<ChannelExpRow> rows;
    LoadChannelExpRows(u"ChannelExp.etb", rows);
  }
  return 0;
}
