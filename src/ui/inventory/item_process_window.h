#pragma once

#include <cstdint>

#include "gamedata/item_data.h"
#include "gui/captions_window_ids.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/item_process_display.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {

class CGUISlot;
class jSprite;

// The item-process window is dialog 800000 (built as the captions dialog); its mode records
// are the captions modes, one list, the active one found by GetActiveListEntryId.
using ItemProcessMode = CaptionsMode;
inline CGUIDialog& ItemProcessWindow() {
  return CaptionsDialog();
}
// The look preview of mode 500040: `count` the option cell picked last (1 to 6 for cells 2 to
// 7), `picked` its item; the window's pick button reads them.
using LookPreviewState = CaptionsPickState;
LookPreviewState& GetLookPreviewState();

inline constexpr int32_t kItemProcessFirstCell = kCaptionsCell1;
inline constexpr int32_t kItemProcessLastCell = kCaptionsCell7;

ItemProcessDisplayValues& GetItemProcessDisplayValues();

// The active mode, 0 when none.
int32_t ItemProcessActiveMode();
// Cell n (1 to 7) of the window, or null.
CGUISlot* ItemProcessCell(int32_t n);

// What a cell shows: its source record through the checked read, and the two tests.
struct ProcessCellItem {
  ItemData record{};
  bool holds = false;
  // Holds an item whose content id belongs in pocket `pocket`.
  bool Of(const CGUISlot& cell, int32_t pocket) const;
};
ProcessCellItem ProcessCellContent(const CGUISlot& cell);

// The pet registered on pocket-5 cell `sourceIndex` (its pet cell state), 0 when none.
int32_t ProcessPetCellShown(int32_t sourceIndex);

// What the pet rules read of a pet's database record: its kind byte (2 a pet that cannot be
// registered) and its two values. `found` false without a record.
struct ProcessPetValues {
  bool found = false;
  uint8_t kind = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
};
ProcessPetValues ProcessPetDatabaseValues(int32_t itemId);

// The drawing blocks the cells share. Each icon block returns false when the icon cannot be
// had, which ends the cell's drawing there.
bool DrawProcessPlainIcon(int32_t itemId, int32_t x, int32_t y);
bool DrawProcessTintedIcon(int32_t itemId, int32_t x, int32_t y, int32_t alpha, float scale = 1.0f,
                           int32_t frame = 0);
bool DrawProcessWhiteIcon(int32_t itemId, int32_t x, int32_t y, int32_t frame = 0);
void DrawProcessNumberLabel(const SlotPlace& place, const std::u16string& text);
void DrawProcessLookMark(const SlotPlace& place, const ItemData& record);
// Opaque unless given the colour of a tinted icon.
void DrawProcessPropertyMark(int32_t x, int32_t y, const ItemData& record,
                             uint32_t colour = 0xFFFFFFFF);
void DrawProcessRareMark(const SlotPlace& place, const ItemData& record,
                         uint32_t colour = 0xFFFFFFFF);
// The lock mark: enlarged when the held item is the pocket-1 item of the cell's index.
void DrawProcessLockMark(const SlotPlace& place, const CGUISlot& cell, uint32_t colour);
bool ProcessHeldLockEnlarged(const CGUISlot& cell);
// The first corner frame of the short or long order, 0 when none applies.
int32_t ProcessCornerFrame(const ItemData& record, bool longOrder);
// The player state's short corner mark of the cell's source record (mode 500044).
int32_t ProcessShortCornerMark(const CGUISlot& cell);
void DrawProcessMini(int32_t frame, int32_t x, int32_t y, uint32_t colour = 0xFFFFFFFF);
void DrawProcessPlainMarks(const SlotPlace& place, const CGUISlot& cell, const ItemData& record,
                           bool withLookMark);
void DrawProcessTintedMarks(const SlotPlace& place, const CGUISlot& cell, const ItemData& record,
                            int32_t alpha);

// The display values of the grade transfer's cells take the own state's slot poses
// (brightness and scale of slots 800001 to 800003); done before every cell is drawn.
void FollowGradeTransferPoses();
// The slot case of cells 800001 to 800007.
void RenderItemProcessCell(CGUISlot& slot);
// The two halves of it: cell 1 and cells 2 to 7.
void RenderItemProcessFirstCell(CGUISlot& slot, int32_t mode);
void RenderItemProcessOtherCell(CGUISlot& slot, int32_t mode);

}  // namespace vaelmoor
