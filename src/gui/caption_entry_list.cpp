/*
 * Scans the whole list without stopping, so a later active entry wins.
 */
#include "gui/caption_entry_list.h"

namespace vaelmoor {

uint32_t GetActiveListEntryId() {
  uint32_t id = 0;
  for (const CaptionEntry& entry : CaptionEntryList)
    if (entry.active != 0) id = entry.id;
  return id;
}

}  // namespace vaelmoor
