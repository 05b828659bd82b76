/*
 * Gives the item process window's modes their shared pieces: finding a cell, reading the record
 * behind it, and drawing icons and corner marks over it. RenderItemProcessCell is the way in for
 * drawing: it reads the active mode, refreshes the display values from the own state and hands the
 * slot to the first-cell or other-cell renderer. A cell holds only a place, a pocket and a slot
 * index, so its record is looked up through that place when needed. Marks come in a plain and a
 * tinted form, and the tinted one carries the icon's alpha. Missing sprites, records or own state
 * mean that nothing is drawn or 0 is returned.
 */
#include "ui/inventory/item_process_window.h"

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_effects.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kProcessOpaque = 0xFFFFFFFF;

NullItemProcessEffects g_null_effects;
// Never null: it starts at the do-nothing object, and SetItemProcessEffects goes back to that
// object when given null. Only the pointer is kept, so an object set here must outlive its use or
// be replaced first.
ItemProcessEffects* g_effects = &g_null_effects;

uint32_t AlphaColour(int32_t alpha) {
  // White with the alpha in the top byte: 128 gives 0x80FFFFFF. Only the low eight bits count, so
  // 256 would come out fully transparent.
  return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu;
}

// A mark under a tinted icon fades with it.
void DrawMarkFrame(jSprite& sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  if (colour == kProcessOpaque)
    sprite.DrawFrame(frame, x, y);
  else
    sprite.DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

jSprite* IconOf(int32_t itemId) {
  if (itemId <= 0) return nullptr;
  jSprite* icon = GetItemIconSprite(itemId);
  // An icon counts only when its frame 0 exists, whichever frame the caller goes on to draw.
  return icon != nullptr && SpriteSet::GetFrame(icon, 0) != nullptr ? icon : nullptr;
}

}  // namespace

// The state lives in the captions state, so the look preview's clicks and this window work on the
// same object.
LookPreviewState& GetLookPreviewState() {
  return GetCaptionsState().pick;
}

ItemProcessDisplayValues& GetItemProcessDisplayValues() {
  return Inventory().processDisplay;
}

void SetItemProcessEffects(ItemProcessEffects* effects) {
  g_effects = effects != nullptr ? effects : &g_null_effects;
}

ItemProcessEffects& GetItemProcessEffects() {
  return *g_effects;
}

int32_t ItemProcessActiveMode() {
  return static_cast<int32_t>(GetActiveListEntryId());
}

CGUISlot* ItemProcessCell(int32_t n) {
  // Cells are numbered from 1: cell 1 is the window slot kItemProcessFirstCell and cell 7 the
  // sixth after it. Any other number gives null, which callers have to test for.
  if (n < 1 || n > 7) return nullptr;
  return ItemProcessWindow().GetSlot(static_cast<uint32_t>(kItemProcessFirstCell + n - 1));
}

bool ProcessCellItem::Of(const CGUISlot& cell, int32_t pocket) const {
  if (!holds) return false;
  // Pocket 1 keeps the id test free of the held-item side effect of the equipment codes.
  return GetItemPocket(cell.ContentId, 1) == pocket;
}

ProcessCellItem ProcessCellContent(const CGUISlot& cell) {
  ProcessCellItem c;
  c.record = BagRecord(cell.SourceList, cell.SourceIndex);
  // The record is filled in either way; holds tells whether it stands for an item. It needs both a
  // real index and a positive id in the record, so a cell whose item has left its place no longer
  // holds one.
  c.holds = cell.SourceIndex >= 0 && c.record.itemId > 0;
  return c;
}

// The item a pocket-5 cell shows in place of the record's: the pet registered there.
int32_t ProcessPetCellShown(int32_t sourceIndex) {
  const MyInfoState* state = OwnState();
  // No own state, a negative index and an index past the last cell all give 0, which callers read
  // as no pet shown.
  if (state == nullptr || sourceIndex < 0) return 0;
  // The pocket-5 extra words are the pet cell state; its first value is the pet shown.
  const auto& cells = state->Pockets().pocket5Extra;
  if (static_cast<size_t>(sourceIndex) >= cells.size()) return 0;
  return static_cast<int32_t>(cells[static_cast<size_t>(sourceIndex)][0]);
}

ProcessPetValues ProcessPetDatabaseValues(int32_t itemId) {
  ProcessPetValues v;
  const PetRecord* pet = GetItemDatabase().FindPet(itemId);
  // Callers test found before trusting the other values, as nothing is copied for an unknown pet.
  if (pet == nullptr) return v;
  v.found = true;
  v.kind = pet->byteD;
  v.value1 = pet->valueX;
  v.value2 = pet->valueW;
  return v;
}

// False tells the caller that no icon was drawn.
bool DrawProcessPlainIcon(int32_t itemId, int32_t x, int32_t y) {
  jSprite* icon = IconOf(itemId);
  if (icon == nullptr) return false;
  icon->DrawFrameCentered(0, x, y);
  return true;
}

bool DrawProcessTintedIcon(int32_t itemId, int32_t x, int32_t y, int32_t alpha, float scale,
                           int32_t frame) {
  jSprite* icon = IconOf(itemId);
  if (icon == nullptr) return false;
  icon->DrawFrameEx2(frame, x, y, 1, scale, 0.0f, AlphaColour(alpha), 0.0f, 0.0f);
  return true;
}

bool DrawProcessWhiteIcon(int32_t itemId, int32_t x, int32_t y, int32_t frame) {
  return DrawProcessTintedIcon(itemId, x, y, 255, 1.0f, frame);
}

void DrawProcessNumberLabel(const SlotPlace& place, const std::u16string& text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;
  renderer->DrawText(place.left + 1, place.top + 1, text, 0x10001, 1.0f, kProcessOpaque, 255,
                     0xFF000000);
}

void DrawProcessLookMark(const SlotPlace& place, const ItemData& record) {
  if (record.LookItemId <= 0) return;
  if (jSprite* mark = GetInventorySprites().lookMark.get())
    mark->DrawFrame(0, place.left + 23, place.top + 23);
}

void DrawProcessPropertyMark(int32_t x, int32_t y, const ItemData& record, uint32_t colour) {
  // OptionBytes[15] counts from 1 while frames count from 0: 3 draws frame 2. A zero in
  // OptionBytes[16] hides the mark whatever the other byte says.
  if (record.OptionBytes[15] <= 0 || record.OptionBytes[16] == 0) return;
  if (jSprite* property = GetInventorySprites().property.get())
    DrawMarkFrame(*property, record.OptionBytes[15] - 1, x, y, colour);
}

void DrawProcessRareMark(const SlotPlace& place, const ItemData& record, uint32_t colour) {
  if (record.OptionBytes[19] <= 0) return;
  if (jSprite* rare = GetInventorySprites().rare.get())
    DrawMarkFrame(*rare, 0, place.left, place.top - 1, colour);
}

bool ProcessHeldLockEnlarged(const CGUISlot& cell) {
  return HeldItemRef.itemId > 0 && GetItemPocket(HeldItemRef.itemId, 1) == 1 &&
         HeldItemRef.cell == cell.SourceIndex;
}

void DrawProcessLockMark(const SlotPlace& place, const CGUISlot& cell, uint32_t colour) {
  jSpriteFrame* lock = SpriteSet::GetFrame(GetInventorySprites().miniIcons.get(), 16);
  if (lock == nullptr) return;
  // The lock grows by about a third while an item held from pocket 1 has the same slot index as
  // the cell.
  const float scale = ProcessHeldLockEnlarged(cell) ? 1.35f : 1.0f;
  lock->DrawEx2(place.cx, place.cy, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

int32_t ProcessShortCornerMark(const CGUISlot& cell) {
  return g_pMyInfoState != nullptr
             ? g_pMyInfoState->GetShortCornerMark(cell.SourceList, cell.SourceIndex)
             : 0;
}

int32_t ProcessCornerFrame(const ItemData& record, bool longOrder) {
  const ItemDatabase& items = GetItemDatabase();
  const int32_t id = record.itemId;
  const int32_t use = items.CheckItemUse(id);
  // The order of these tests is the precedence, since one corner shows one mark: Restriction 1
  // gives 26 even when the use value is 2, which alone would give 28.
  if (record.Restriction == 1) return 26;
  if (record.Restriction == 2) return 29;
  if (use == 2) return 28;
  if (use == 1) return 14;
  // The short order, used for locked records, stops here; the item kinds below count only in the
  // long one.
  if (!longOrder) return 0;
  if (items.CheckItemUse2(id) && items.GetItemClassCode(id) == 3) return 15;
  if (items.CheckItemUse2(id) && items.GetItemClassCode(id) == 5) return 30;
  if (items.IsItemKind6(id)) return 32;
  if (items.IsItemKind7(id)) return 33;
  return 0;
}

void DrawProcessMini(int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  jSprite* mini = GetInventorySprites().miniIcons.get();
  if (mini == nullptr) return;
  if (colour == kProcessOpaque)
    mini->DrawFrame(frame, x, y);
  else
    mini->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawProcessPlainMarks(const SlotPlace& place, const CGUISlot& cell, const ItemData& record,
                           bool withLookMark) {
  // Without the mini icon sheet the rare and property marks are left out too; only the look mark
  // can still be drawn.
  if (GetInventorySprites().miniIcons != nullptr) {
    const int32_t use = GetItemDatabase().CheckItemUse(record.itemId);
    const int32_t cx = place.left + 23;
    const int32_t cy = place.top + 23;
    if (record.Locked != 0) {
      if (ProcessHeldLockEnlarged(cell)) {
        DrawProcessLockMark(place, cell, kProcessOpaque);
        // Beside an enlarged lock the corner is 14, whatever the use value and restriction are.
        DrawProcessMini(14, cx, cy);
      } else {
        DrawProcessLockMark(place, cell, kProcessOpaque);
        // Use 1 with Restriction 2 gives 29, use 2 gives 28 and everything else 14, so a locked
        // record has a corner mark even with use 0. An unlocked one with use 0 gets none.
        DrawProcessMini(use == 1 && record.Restriction == 2 ? 29 : use == 2 ? 28 : 14, cx, cy);
      }
      DrawProcessRareMark(place, record);
    } else {
      DrawProcessRareMark(place, record);
      DrawProcessPropertyMark(place.left + 1, place.top + 1, record);
      if (use == 1)
        DrawProcessMini(record.Restriction == 2 ? 29 : 14, cx, cy);
      else if (use == 2)
        DrawProcessMini(28, cx, cy);
    }
  }
  if (withLookMark) DrawProcessLookMark(place, record);
}

void DrawProcessTintedMarks(const SlotPlace& place, const CGUISlot& cell, const ItemData& record,
                            int32_t alpha) {
  const uint32_t colour = AlphaColour(alpha);
  const int32_t cx = place.left + 23;
  const int32_t cy = place.top + 23;
  // A locked record shows the lock in place of the property mark and takes its corner from the
  // short order. The rare mark is drawn last here, over the lock and the corner.
  if (record.Locked != 0) {
    DrawProcessLockMark(place, cell, colour);
    // 0 stands for no mark, so frame 0 of the sheet is never asked for here.
    if (const int32_t k = ProcessCornerFrame(record, false); k != 0)
      DrawProcessMini(k, cx, cy, colour);
    DrawProcessRareMark(place, record, colour);
    return;
  }
  DrawProcessRareMark(place, record, colour);
  DrawProcessPropertyMark(place.left + 1, place.top + 1, record, colour);
  if (const int32_t k = ProcessCornerFrame(record, true); k != 0)
    DrawProcessMini(k, cx, cy, colour);
}

void FollowGradeTransferPoses() {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr) return;
  // The grade transfer's three icons fade and shrink as the own state's choreography moves
  // its slots 800001 to 800003.
  const auto& poses = state->Display().service.slots570;
  ItemProcessDisplayValues& v = GetItemProcessDisplayValues();
  // Poses 0, 1 and 2 go to the D, E and F values in that order. Without an own state the values
  // keep what they last held.
  v.ProcessAlphaD = poses[0].brightness;
  v.ProcessScaleD = poses[0].scale;
  v.ProcessAlphaE = poses[1].brightness;
  v.ProcessScaleE = poses[1].scale;
  v.ProcessAlphaF = poses[2].brightness;
  v.ProcessScaleF = poses[2].scale;
}

void RenderItemProcessCell(CGUISlot& slot) {
  // Read anew for every cell: a cell drawn after the flags changed shows the new mode.
  const int32_t mode = ItemProcessActiveMode();
  // Mode 0 means no process is active: nothing is drawn and the display values stay as they were.
  if (mode == 0) return;
  // Done ahead of the drawing, so the renderer called next finds the poses of this moment. It runs
  // for each cell in every active mode, not just for the grade transfer.
  FollowGradeTransferPoses();
  if (static_cast<int32_t>(slot.id) == kItemProcessFirstCell)
    RenderItemProcessFirstCell(slot, mode);
  else
    RenderItemProcessOtherCell(slot, mode);
}

}  // namespace vaelmoor
