/*
 * Draws the contents of the item cells in the feature windows: an icon, then marks for lock,
 * rarity, property, restriction, look and count. Most renderers take the item from the bag record
 * that the slot's SourceList and SourceIndex point at, or its icon from ContentId. The letter and
 * inspected-item cells use the messenger entries and the shout window's record instead. Draw order
 * matters throughout, since a later picture covers an earlier one. Nothing here changes a slot, a
 * record or the held item.
 */
#include "ui/inventory/feature_item_cells_drawing.h"
#include "ui/inventory/inventory_state.h"

#include <cstring>
#include <vector>

#include "field/field_state.h"
#include "field/shout_record.h"
#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "gui/item_reset_ids.h"
#include "gui/parcel_search_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCellWhite = 0xFFFFFFFF;

jSprite* FeatureMini() {
  return GetInventorySprites().miniIcons.get();
}

// Takes a null sprite and draws nothing, so callers can pass a sprite that is not loaded.
void FeatureEx(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour = kCellWhite) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// The item's icon frame 0 with the centred (rotating) draw; false without an icon.
bool FeatureIconEx2(int32_t itemId, int32_t x, int32_t y, float scale = 1.0f,
                    uint32_t colour = kCellWhite) {
  if (itemId <= 0) return false;
  jSprite* icon = GetItemIconSprite(itemId);
  // The frame is checked as well as the sprite, so an icon without frame 0 counts as no icon.
  if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) return false;
  icon->DrawFrameEx2(0, x, y, 0, scale, 0.0f, colour, 0.0f, 0.0f);
  return true;
}

void UsableMark(const SlotPlace& p, const ItemData& r) {
  if (GetItemDatabase().CheckItemUse(r.itemId) > 0 && FeatureMini() != nullptr)
    FeatureMini()->DrawFrame(14, p.left + 23, p.top + 23);
}

void RareMark(const SlotPlace& p, const ItemData& r) {
  if (r.OptionBytes[19] > 0)
    if (jSprite* rare = GetInventorySprites().rare.get()) rare->DrawFrame(0, p.left, p.top - 1);
}

// Option byte 15 counts from 1 and the sprite's frames from 0, so a value of 3 draws frame 2. Byte
// 16 must be set too, or nothing is drawn.
void PropertyMark(const SlotPlace& p, const ItemData& r) {
  if (r.OptionBytes[15] > 0 && r.OptionBytes[16] != 0)
    if (jSprite* property = GetInventorySprites().property.get())
      property->DrawFrame(r.OptionBytes[15] - 1, p.left + 1, p.top + 1);
}

// The lock of a locked record: turning and larger while the held item is this cell's item of
// `pocket`, plain otherwise.
void HeldItemLock(const CGUISlot& slot, const SlotPlace& p, const ItemData& r, int32_t pocket) {
  if (r.Locked == 0) return;
  jSpriteFrame* lock = SpriteSet::GetFrame(FeatureMini(), 16);
  if (lock == nullptr) return;
  if (HeldItemRef.container == pocket && HeldItemRef.cell == slot.SourceIndex)
    lock->DrawEx2(p.cx, p.cy, 0, 1.35f, 0.0f, kCellWhite, 0.0f, 0.0f);
  else
    lock->DrawCentered(p.cx, p.cy);
}

// The short corner mark with the restriction of the record of `pocket` at the cell's index.
void RecordCornerMark(const CGUISlot& slot, const SlotPlace& p, const ItemData& r, int32_t pocket) {
  // Works on a copy because only the drawn mark takes the other record's restriction; the caller's
  // record stays as it was. The pocket can differ from the slot's SourceList, as for the additive
  // cell, which passes 3.
  ItemData marks = r;
  marks.Restriction = BagRecord(pocket, slot.SourceIndex).Restriction;
  DrawSlotCornerMark(p, marks, true);
}

// Without the id test an empty hand could match by container and cell alone.
bool HeldAt(const CGUISlot& slot, int32_t pocket) {
  return HeldItemRef.itemId > 0 && HeldItemRef.container == pocket &&
         HeldItemRef.cell == slot.SourceIndex;
}

// The pocket-1 marks of the equipment cells.
void Pocket1Marks(const CGUISlot& slot, const SlotPlace& p, const ItemData& r) {
  // The icon goes first so that the marks lie over it.
  DrawSlotItemIcon(r.itemId, p.cx, p.cy);
  UsableMark(p, r);
  if (r.Locked != 0) {
    HeldItemLock(slot, p, r, 1);
    // A locked piece gets frame 14 in this corner whatever CheckItemUse answered.
    if (FeatureMini() != nullptr) FeatureMini()->DrawFrame(14, p.left + 23, p.top + 23);
  }
  RareMark(p, r);
  PropertyMark(p, r);
}

// The rare, property and look marks of the shout window's inspected item, which the letter
// cells draw too.
void InspectedItemMarks(const SlotPlace& p) {
  const ItemData r = g_ShoutWindowRecord.ItemRecord();
  RareMark(p, r);
  PropertyMark(p, r);
  if (r.LookItemId > 0)
    if (jSprite* look = GetInventorySprites().lookMark.get())
      look->DrawFrame(0, p.left + 23, p.top + 23);
}

// The letter entry shown, read within the table; an empty record for a row past it.
ItemData LetterEntry(const std::vector<uint8_t>& entries, int32_t row) {
  ItemData out{};
  const auto size = static_cast<size_t>(MessengerRecords::kLetterEntrySize);
  // The whole entry must fit: with two entries in the table row 1 ends exactly at its size and is
  // read, while row 2 is past it. The copy below stays in bounds only while ItemData is no larger
  // than kLetterEntrySize.
  if (row < 0 || (static_cast<size_t>(row) + 1) * size > entries.size()) return out;
  // The table is raw bytes with no promise of alignment for ItemData, so the record is copied out
  // rather than read through a cast pointer.
  std::memcpy(&out, entries.data() + static_cast<size_t>(row) * size, sizeof(ItemData));
  return out;
}

}  // namespace

ItemData ShownLetterItem(bool received) {
  const MessengerRecords& records = GetMessengerServer().Records();
  const MessengerWindowState& window = GetMessengerWindowState();
  return received ? LetterEntry(records.receivedLetterEntries, window.ShownReceivedLetter)
                  : LetterEntry(records.sentLetterEntries, window.ShownSentLetter);
}

// Gives the number of digits less one for 10 to 9999, and 0 for other amounts.
// RenderEventExchangeCell moves its label 12 pixels left for each: 250 gives 2, so the text is
// placed at cx - 24 + 11 = cx - 13, against cx + 11 for a single digit.
int32_t ExchangeAmountShift(int32_t amount) {
  if (amount >= 10 && amount <= 99) return 1;
  if (amount >= 100 && amount <= 999) return 2;
  if (amount >= 1000 && amount <= 9999) return 3;
  return 0;
}

void RenderEquipmentCell(CGUISlot& slot) {
  const SlotPlace p = PlaceOf(slot);
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  // The pocket is judged from the slot's ContentId but the picture comes from the bag record, so
  // both must name the same item.
  const int32_t pocket = GetItemPocket(slot.ContentId, -1);
  const bool shown = slot.SourceIndex >= 0 && r.itemId > 0;
  if (shown && pocket == 1) return Pocket1Marks(slot, p, r);
  if (shown && pocket == 2 && slot.id == kEnchantInitSlot) {
    // Here the rare mark goes under the icon, the other way round from Pocket1Marks.
    RareMark(p, r);
    DrawSlotItemIcon(r.itemId, p.cx, p.cy);
    UsableMark(p, r);
    return PropertyMark(p, r);
  }
  // Reached by an empty cell and by a piece outside the two cases above, such as a pocket-2 piece
  // in another cell. These get no icon, only the property mark if the record has one.
  PropertyMark(p, r);
}

void RenderSoulEquipmentCell(CGUISlot& slot) {
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  if (GetItemPocket(slot.ContentId, -1) != 1 || slot.SourceIndex < 0 || r.itemId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(r.itemId, p.cx, p.cy);
}

void RenderMixtureCell(CGUISlot& slot) {
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  if (slot.SourceIndex < 0 || r.itemId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // The additive cell shows no lock, rare or property mark, and its restriction is read from
  // pocket 3.
  if (slot.id == kTorvaMixtureAdditiveCell) {
    DrawSlotItemIcon(r.itemId, p.cx, p.cy);
    return RecordCornerMark(slot, p, r, 3);
  }
  // Drawn before the icon for the first cell only; the paths below can draw the mark again over
  // the icon.
  if (slot.id == kTorvaMixtureFirstCell) RareMark(p, r);
  DrawSlotItemIcon(r.itemId, p.cx, p.cy);
  const bool bagPocket = slot.SourceList == 1 || slot.SourceList == 2;
  // A locked item shows the turning lock while it is also the held one, and the plain lock when it
  // merely lies in pocket 1 or 2. From another list it gets only the rare mark.
  if (r.Locked != 0) {
    if (HeldAt(slot, 1) || HeldAt(slot, 2)) {
      // HeldAt has just matched one of the two pockets, so the held container is that pocket, and
      // the lock and restriction both follow it.
      HeldItemLock(slot, p, r, HeldItemRef.container);
      RecordCornerMark(slot, p, r, HeldItemRef.container);
    } else if (bagPocket) {
      DrawSlotLockMark(p, r);
      RecordCornerMark(slot, p, r, slot.SourceList);
    }
    return RareMark(p, r);
  }
  if (!bagPocket) return;
  // This item, when unlocked and taken from pocket 1, keeps its bare icon in the second cell.
  if (slot.id == kTorvaMixtureSecondCell && r.itemId == 8849013 && slot.SourceList == 1) return;
  RareMark(p, r);
  RecordCornerMark(slot, p, r, slot.SourceList);
}

void RenderRepairEnchantCell(CGUISlot& slot) {
  const int32_t pocket = GetItemPocket(slot.ContentId, -1);
  if (slot.ContentId <= 0 || (pocket != 1 && pocket != 2)) return;
  const SlotPlace p = PlaceOf(slot);
  // An empty record needs no test here, since FeatureIconEx2 refuses an id of 0 or less.
  FeatureIconEx2(BagRecord(slot.SourceList, slot.SourceIndex).itemId, p.cx, p.cy);
}

void RenderWhisperTokenCell(CGUISlot& slot) {
  // Only content from list 4 is shown. The record itself is not read; the icon comes from
  // ContentId.
  if (slot.SourceList != 4 || slot.SourceIndex < 0 || slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.cx, p.cy);
}

void RenderAuctionSellCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.left + 21, p.top + 18);
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  const int32_t use = GetItemDatabase().CheckItemUse(slot.ContentId);
  const int32_t corner = FeatureCellCornerFrame(r.Restriction, use);
  // A corner frame of 0 stands for no mark, so it is not drawn.
  if (corner != 0) FeatureEx(FeatureMini(), corner, p.left + 23, p.top + 23);
  if (r.Locked != 0) FeatureEx(FeatureMini(), 16, p.left + 5, p.top + 2);
  if (r.LookItemId > 0) FeatureEx(GetInventorySprites().lookMark.get(), 0, p.left + 25, p.top + 23);
  SelectStaticFont(1);
  // A single item carries no number; the count starts at 2. The font is chosen before the count is
  // drawn.
  if (slot.Amount > 1) DrawSlotCount(slot.Amount, p.left + 1, p.top + 1, 0.54f);
}

void RenderRecycleCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // An unmarked item is tinted with 0x64 in each colour channel at full opacity, so it looks dark
  // rather than transparent.
  FeatureIconEx2(slot.ContentId, p.left + 20, p.top + 18, 1.0f,
                 slot.Marked != 0 ? kCellWhite : 0xFF646464);
  SelectStaticFont(1);
  if (slot.Amount > 1) DrawSlotCount(slot.Amount, p.left + 1, p.top + 1, 0.54f);
}

void RenderLookChangeCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.cx, p.cy);
  // The record is read from pocket 1 whatever the slot's SourceList says, so the cell's index must
  // refer to that pocket.
  if (BagRecord(1, slot.SourceIndex).LookItemId > 0)
    if (jSpriteFrame* mark = SpriteSet::GetFrame(GetInventorySprites().lookMark.get(), 0))
      mark->DrawEx(p.cx + 5, p.cy + 5, 0, 1.0f, 0.0f, kCellWhite, 0.0f, 0.0f);
}

void RenderEventExchangeCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  FeatureIconEx2(slot.ContentId, p.cx, p.cy, 2.1f);
  SelectStaticFont(7);
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr) return;
  const int32_t d = ExchangeAmountShift(slot.Amount);
  r->DrawText(p.cx - 12 * d + 11, p.cy + 14, FormatW(u"x%d", slot.Amount), 0x10001, 1.0f,
              kCellWhite, 255, 0xFF000000);
  r->Flush();
}

void RenderLetterItemCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.cx + 1, p.cy + 1);
  // This one flag picks the list the entry comes from and also, inverted, the last argument of the
  // corner mark.
  const bool received = slot.id == kShoutItemSlotReceivedCell;
  const ItemData entry = ShownLetterItem(received);
  DrawSlotCornerMark(p, entry, !received);
  // The count comes from the letter's entry, not from the slot's Amount, and it is drawn for a
  // stackable item even when it is 1.
  if (IsStackableItem(slot.ContentId)) {
    SelectStaticFont(1);
    DrawSlotCount(entry.Count, p.left + 1, p.top + 1, 0.54f);
  }
  InspectedItemMarks(p);
}

void RenderChestnutCell(CGUISlot& slot) {
  const int32_t state = Inventory().ChestnutState;
  const SlotPlace p = PlaceOf(slot);
  // The second cell depends on the state alone: 1 shows 8890042, 2 shows 8980033 and other values
  // leave it empty. It returns before the bag is read, so its source fields play no part.
  if (slot.id == kChestnutSecondSlot) {
    if (state == 1 || state == 2) DrawSlotItemIcon(state == 1 ? 8890042 : 8980033, p.cx, p.cy);
    return;
  }
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  if (slot.SourceIndex < 0 || r.itemId <= 0) return;
  // States 1 and 2 also change how the first cell's own item is drawn, through the last argument.
  DrawSlotItemIcon(r.itemId, p.cx, p.cy, state == 1 || state == 2 ? 1 : 0);
}

void RenderInspectedItemCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  DrawSlotItemIcon(slot.ContentId, p.cx + 1, p.cy + 1);
  // The icon comes from the slot and the marks from the shout window's record, so the two must be
  // set for the same item. The lock is centred with the icon's offset of one pixel, which keeps
  // them aligned.
  const ItemData r = g_ShoutWindowRecord.ItemRecord();
  if (r.Locked != 0)
    if (jSpriteFrame* lock = SpriteSet::GetFrame(FeatureMini(), 16))
      lock->DrawCentered(p.cx + 1, p.cy + 1);
  DrawSlotCornerMark(p, r, false);
  InspectedItemMarks(p);
}

}  // namespace vaelmoor
