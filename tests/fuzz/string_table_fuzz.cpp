// "tb_string.tbl", the string table every text of the client comes from, then each text read
// by id, narrowed to the code page and looked up by name.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/message_box.h"
#include "tables/string_tbl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::RecordedMessageBoxes boxes;
  vaelmoor::fuzz::WriteInput("zKorea/Chart/tb_string.tbl", data, size);
  vaelmoor::StringTbl table;
  char narrow[256];
  for (const int32_t id : table.KeyList()) {
    if (table.GetString(id) == nullptr) __builtin_trap();
    table.GetStringA(id, narrow);
    table.GetByte(id);
  }
  table.GetStringByName(u"name");
  return 0;
}
