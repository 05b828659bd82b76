/*
 * Copies one box's rows from the selection-box table into a fixed array in the shared game data
 * state, where the getters find them.
 */
#include "gamedata/item_box_contents.h"

#include "gamedata/gamedata_state.h"
#include "gamedata/keyed_tables.h"

namespace vaelmoor {

ItemBoxRecords& PocketItemRecords50526() {
  return GetGameDataState().box_contents;
}

int32_t ItemBoxContentsCount() {
  return GetGameDataState().box_contents_count;
}

void FillItemBoxContents(int32_t boxItemId) {
  GameDataState& s = GetGameDataState();
  // Cleared before the id test, so an id below 1 also drops the previous box, and fields no row
  // sets stay zero.
  s.box_contents = {};
  s.box_contents_count = 0;
  if (boxItemId < 1) return;
  for (const SelectBoxRecord& row : SelectBoxTable()) {
    if (row.a != boxItemId) continue;
    if (s.box_contents_count >= kItemBoxContentsSlots) break;
    ItemData& r = s.box_contents[static_cast<size_t>(s.box_contents_count++)];
    r.itemId = row.b;
    r.HeadValue = static_cast<int8_t>(row.e ? 1 : 0);
    r.Progress = static_cast<int16_t>(row.f);
    r.Count = static_cast<int16_t>(row.h);
    r.ValueA = row.j;
    r.ExpireTime = row.k;
  }
}

}  // namespace vaelmoor
