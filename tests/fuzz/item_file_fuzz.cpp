// "item.itm", the item file: enciphered (signature, key half, sealed body with its checksum) or
// plain, as start-up loads it, then the records found again by id.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::RecordedMessageBoxes boxes;
  vaelmoor::ResetGameDataState();
  vaelmoor::fuzz::WriteInput("item.itm", data, size);
  vaelmoor::ItemDatabase items;
  items.LoadItemFile(u"item.itm");
  for (const int32_t id : {1, 8010001, 2147483647, -1}) items.FindSection0(id);
  return 0;
}
