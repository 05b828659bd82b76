/*
 * Turns a left click on a window cell into a change of that cell and of the held item. The click
 * handler finds the cell number, turns away a locked record and offers the click to the rule
 * families in a fixed order until one reports it handled. The rules act through the helpers here,
 * which copy HeldItemRef into a cell, release it and show texts. That reference is shared state,
 * so a helper has to fill the cell before it clears or zeroes the reference.
 */
#include "ui/inventory/item_process_clicks.h"

#include <string>

#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/item_process_window.h"

namespace vaelmoor {

int32_t ProcessHeldPocket() {
  return HeldItemRef.container == 0xFF ? -1 : HeldItemRef.container;
}

int32_t ProcessHeldIndex() {
  return HeldItemRef.cell == 0xFF ? -1 : HeldItemRef.cell;
}

ItemData ProcessHeldRecord() {
  return BagRecord(ProcessHeldPocket(), ProcessHeldIndex());
}

// Adds up matching stacks cell by cell, so stacks of 5 and 7 give 12, and 0 means none was found.
int32_t ProcessPocket4Count(int32_t id) {
  int32_t total = 0;
  const int32_t cells = GetPocketSlotCount(4);
  for (int32_t c = 0; c < cells; ++c) {
    const ItemData r = BagRecord(4, c);
    if (r.itemId == id) total += r.Count;
  }
  return total;
}

int32_t ProcessCellNumber(const CGUISlot& slot) {
  const auto id = static_cast<int32_t>(slot.id);
  if (id < kItemProcessFirstCell || id > kItemProcessLastCell) return 0;
  return id - kItemProcessFirstCell + 1;
}

void ProcessTakeHeld(CGUISlot& cell) {
  cell.SetContent(HeldItemRef.itemId, ProcessHeldPocket(), ProcessHeldIndex());
  HeldItemRef.Clear();
}

// The held item is released even when the window has no cell n.
void ProcessTakeInto(int32_t n) {
  if (CGUISlot* cell = ItemProcessCell(n))
    cell->SetContent(HeldItemRef.itemId, ProcessHeldPocket(), ProcessHeldIndex());
  HeldItemRef.Clear();
}

void ProcessTakeAndZero(CGUISlot& cell) {
  cell.SetContent(HeldItemRef.itemId, ProcessHeldPocket(), ProcessHeldIndex());
  ProcessZeroHeld();
}

// Leaves the held reference as it is; the caller releases it afterwards.
void ProcessPutInto(int32_t n, int32_t id) {
  if (CGUISlot* cell = ItemProcessCell(n))
    cell->SetContent(id, ProcessHeldPocket(), ProcessHeldIndex());
}

void ProcessEmptyCell(int32_t n) {
  if (CGUISlot* cell = ItemProcessCell(n)) cell->SetContent(-1, -1, -1);
}

void ProcessDropHeld() {
  HeldItemRef.Clear();
}

// Zeroed differs from cleared: the pocket then reads as 0, not -1.
void ProcessZeroHeld() {
  HeldItemRef.Set(0, 0, 0);
}

void ProcessMessage(int32_t text) {
  Box(text);
}

void ProcessSetText(uint32_t staticId, const std::u16string& text) {
  if (CGUIStatic* s = ItemProcessWindow().GetStatic(staticId)) s->SetTextNoResize(text.c_str());
}

void ProcessShowFee(int64_t fee) {
  ProcessSetText(kCaptionsHelpLine, FormatW(StringText(1071009), FormatNumberWithCommas(fee)));
}

void ProcessNotice(int32_t text, ProcessNoticeColour colour) {
  Notice(text, colour.r, colour.g, colour.b, colour.life);
}

void ProcessNoticeText(const std::u16string& text, ProcessNoticeColour colour) {
  MainNoticeLines.AddLine(text.c_str(), colour.r, colour.g, colour.b, colour.life);
}

void ItemProcessCellLeftClick(CGUISlot& slot) {
  const int32_t n = ProcessCellNumber(slot);
  if (n == 0) return;
  // A record a lock counter holds goes nowhere; an equipped one passes.
  if (ProcessHeldRecord().LockCounter > 0 && ProcessHeldPocket() != 0) {
    ProcessMessage(1075006);
    ProcessDropHeld();
    return;
  }
  const int32_t mode = ItemProcessActiveMode();
  // With no active mode the item stays held.
  if (mode == 0) return;
  // The order matters, since the first family to return true ends the search. This one is asked
  // about cell 1 only.
  if (n == 1 && ItemProcessFirstCellRule(slot, mode)) return;
  if (ItemProcessEquipmentRule(slot, mode, n)) return;
  if (ItemProcessTokenRule(slot, mode, n)) return;
  if (ItemProcessClassRule(slot, mode, n)) return;
  if (ItemProcessPetRule(slot, mode, n)) return;
  ItemProcessLookPreviewClick(slot, mode, n);
}

}  // namespace vaelmoor
