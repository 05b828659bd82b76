// ".tbl" tables of the chart folder, through the table class of the resource folders (the
// loader every table class shares), then every record read back.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/message_box.h"
#include "tables/resource_path_tbl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::RecordedMessageBoxes boxes;  // a refused table shows a box; nothing waits for it
  vaelmoor::fuzz::WriteInput("zKorea/Chart/tb_ResourceDir.tbl", data, size);
  vaelmoor::ResourcePathTbl table;
  if (!table.Load()) return 0;
  for (const int32_t key : table.KeyList()) {
    const auto* record = table.Find(key);
    if (record == nullptr) __builtin_trap();
    table.TextOf(record->szFileName);
    table.TextOf(record->szFolder);
  }
  return 0;
}
