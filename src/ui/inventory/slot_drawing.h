#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

class CGUISlot;

// The slot cell's drawing: the frame of every call (the buff pair cleared, the case by id) and
// the building blocks the cases share. Main thread.
void RenderSlot(CGUISlot& slot);

// A cell's place on the screen: left and top from the owner dialog, the centre truncated.
struct SlotPlace {
  int32_t left = 0;
  int32_t top = 0;
  int32_t cx = 0;
  int32_t cy = 0;
};
SlotPlace PlaceOf(const CGUISlot& slot);

// A frame (0 unless given) of the item's icon centred on (x, y); false when the id has no icon
// or the icon no such frame.
bool DrawSlotItemIcon(int32_t itemId, int32_t x, int32_t y, int32_t frame = 0);
// The skill icon frame of a skill id with its top-left at (x, y) in `colour` (0xFFFFFFFF plain);
// false when the id has no icon frame.
bool DrawSlotSkillIcon(int32_t skillId, int32_t x, int32_t y, uint32_t colour = 0xFFFFFFFF);
// "%d" of `count` at (x, y) in white with the black outline, at `scale`, in the current font.
void DrawSlotCount(int32_t count, int32_t x, int32_t y, float scale);
// The ids whose inventory count a cell shows.
bool IsStackableItem(int32_t itemId);
// "miniicon.spr" frame 16 centred on the cell when the record is locked.
void DrawSlotLockMark(const SlotPlace& place, const ItemData& record);
// The corner mark at (left + 23, top + 23): the long form or, with `shortForm`, only the
// restriction and item-use tests.
void DrawSlotCornerMark(const SlotPlace& place, const ItemData& record, bool shortForm);
// The feature windows' item cells' corner mark of the mini icons by the entry's restriction and
// its item's use check (`CheckItemUse`): 26, 29, 28 or 14; 0 for none.
int32_t FeatureCellCornerFrame(int32_t restriction, int32_t use);
// The gem socket mark centred on (left + 18, top + 18) when the record carries a gem.
void DrawSlotGemMark(const SlotPlace& place, const ItemData& record);
// The item cool-down frame ("cooltime.spr") of the item's group while that group runs, -1
// when it does not.
int32_t ItemCooldownFrameOf(int32_t itemId);

}  // namespace vaelmoor
