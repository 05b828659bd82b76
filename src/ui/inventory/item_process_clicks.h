#pragma once

#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

class CGUISlot;

// A left click on one of the item-process window's seven cells: the record check, then the
// rule of the cell for the active mode. Nothing is sent. Main thread.
void ItemProcessCellLeftClick(CGUISlot& slot);

// The held item's pocket and slot index, -1 for the cleared values.
int32_t ProcessHeldPocket();
int32_t ProcessHeldIndex();
// The held item's record through the checked read (empty with nothing held).
ItemData ProcessHeldRecord();
// The stacks of `id` in the usable cells of pocket 4.
int32_t ProcessPocket4Count(int32_t id);
// The number (1 to 7) of a window cell, 0 for another control.
int32_t ProcessCellNumber(const CGUISlot& slot);

// The named outcomes of the cell rules.
void ProcessTakeHeld(CGUISlot& cell);
void ProcessTakeInto(int32_t n);
void ProcessTakeAndZero(CGUISlot& cell);
// Cell n := (id, held pocket, held slot index).
void ProcessPutInto(int32_t n, int32_t id);
void ProcessEmptyCell(int32_t n);
void ProcessDropHeld();
void ProcessZeroHeld();
void ProcessMessage(int32_t text);
void ProcessShowFee(int64_t fee);
// Static 800009, 800010 or 800013 of the window, when it has it.
void ProcessSetText(uint32_t staticId, const std::u16string& text);

struct ProcessNoticeColour {
  uint8_t r, g, b;
  int32_t life;
};
inline constexpr ProcessNoticeColour kProcessRed{255, 0, 0, 1600};
inline constexpr ProcessNoticeColour kProcessRedShort{255, 0, 0, 1000};
inline constexpr ProcessNoticeColour kProcessSoftRed{255, 50, 50, 1600};
inline constexpr ProcessNoticeColour kProcessSoftRedLong{255, 50, 50, 2000};
inline constexpr ProcessNoticeColour kProcessPaleRed{250, 50, 50, 1000};
inline constexpr ProcessNoticeColour kProcessYellow{255, 255, 50, 1600};
inline constexpr ProcessNoticeColour kProcessWhite{255, 255, 255, 1000};
inline constexpr ProcessNoticeColour kProcessMagenta{255, 0, 255, 1000};
void ProcessNotice(int32_t text, ProcessNoticeColour colour);
void ProcessNoticeText(const std::u16string& text, ProcessNoticeColour colour);

// The rules of the modes, by the family that tells them; each returns whether it has a rule
// for the cell (1 to 7) in the mode.
bool ItemProcessFirstCellRule(CGUISlot& cell, int32_t mode);
bool ItemProcessEquipmentRule(CGUISlot& cell, int32_t mode, int32_t n);
bool ItemProcessTokenRule(CGUISlot& cell, int32_t mode, int32_t n);
bool ItemProcessClassRule(CGUISlot& cell, int32_t mode, int32_t n);
bool ItemProcessPetRule(CGUISlot& cell, int32_t mode, int32_t n);
bool ItemProcessLookPreviewClick(CGUISlot& cell, int32_t mode, int32_t n);

}  // namespace vaelmoor
