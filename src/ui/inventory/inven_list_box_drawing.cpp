/*
 * Paints the cells of the inventory-style item grids, one frame at a time. RenderInvenListBox
 * loads the sprites, picks one drawer by the list's id and finishes with the scroll bar. A drawer
 * walks its visible cells, skips those without an item or icon, works out the cell position from
 * dialog, list and cell size, then paints in layers, so the order of calls decides what covers
 * what. Item records, the held item and the hovered cell are read from shared client state and
 * left unchanged; what gets written is scroll bar set-up and the visibility of the bag's expand
 * button.
 */
#include "ui/inventory/inven_list_box_drawing.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "gui/beauty_shop_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/tutorial_window_ids.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_use_service.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/inventory/slot_drawing.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

// Icon tints, with alpha in the top byte. The first three are opaque and differ only in
// brightness: 0x5A is 90 and 0x32 is 50 out of 255.
constexpr uint32_t kNormal = 0xFFFFFFFF;
// DrawBag also compares against this value to tell that another window's rules darkened an icon,
// so it must stay different from all tints PocketTint returns.
constexpr uint32_t kDarkened = 0xFF5A5A5A;
constexpr uint32_t kDim = 0xFF323232;
// Alpha 0xC8 is 200 of 255, so the cell's background shows through an item being held.
constexpr uint32_t kHeld = 0xC8FFFFFF;
constexpr float kHeldScale = 1.35f;
// Default size of stack counts; the selection box passes 1.0 instead.
constexpr float kCountScale = 0.54f;
// Drawn, with a one-pixel black outline.
constexpr uint32_t kOutlined = 0x10001;
// DrawCount switches to this font slot for the number and then selects kListFontSlot again, so
// text drawn afterwards doesn't inherit the count font.
constexpr int kCountFontSlot = 5;
constexpr int kListFontSlot = 0;

// Both ends belong to the range: In(7419999, 7410000, 7419999) is true, and 7420000 is outside.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// Draws one frame of the shared mini icon sprite at normal tint; without that sprite nothing is
// drawn.
void DrawMini(int32_t frame, int32_t x, int32_t y, float scale = 1.0f) {
  if (jSprite* mini = GetInventorySprites().miniIcons.get())
    mini->DrawFrameEx(frame, x, y, 0, scale, 0.0f, kNormal, 0.0f, 0.0f);
}

// Counts of 1, 0 or below print nothing, so a single item carries no number. Both early returns
// come before the font switch, so no path leaves the count font selected.
void DrawCount(int32_t count, int32_t x, int32_t y, float scale = kCountScale) {
  if (count <= 1) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;
  SelectGuiFontSlot(kCountFontSlot);
  renderer->DrawText(x, y, FormatW(u"%d", count), kOutlined, scale, kNormal, 255, 0xFF000000);
  SelectGuiFontSlot(kListFontSlot);
}

// The corner mark of a record: the first rule that applies, 0 for none.
int32_t CornerMark(const ItemData& r) {
  // The order of the tests is the priority. A record with Restriction 1 gets 26 even if its use
  // code is 2, and one with Restriction 2 and use code 1 gets 29, not 14.
  const ItemDatabase& items = GetItemDatabase();
  const int32_t id = r.itemId;
  if (r.Restriction == 1) return 26;
  // Read once because it is tested at two priorities: 2 near the top of the chain, 1 at its very
  // end.
  const int32_t use = items.CheckItemUse(id);
  if (use == 2) return 28;
  // A class code other than 3 or 5 gives no mark here and falls through to the kind tests below.
  if (items.CheckItemUse2(id)) {
    const int32_t cls = items.GetItemClassCode(id);
    if (cls == 3) return 15;
    if (cls == 5) return 30;
  }
  if (items.IsItemKind6(id)) return 32;
  if (items.IsItemKind7(id)) return 33;
  if (r.Restriction == 2) return 29;
  if (use == 1) return 14;
  return 0;
}

// Cards and section-7 items without a database record are not drawn.
bool DrawnWithoutRecord(int32_t id) {
  // Only these two id bands are looked up; other ids return true unchecked. The bag adds its own
  // section 16 test for pocket 1's ammunition.
  if (In(id, 1100000, 1199999)) return GetItemDatabase().FindSectionBytes(17, id) != nullptr;
  if (In(id, 8510000, 8609999)) return GetItemDatabase().FindSectionBytes(7, id) != nullptr;
  return true;
}

// The tint of a bag icon by its pocket's rules.
uint32_t PocketTint(int32_t pocket, const ItemData& r) {
  // A running lock counter is what darkens an icon; at zero or below, each branch returns the
  // normal tint. With a counter of 3 in pocket 1, item 7410005 gets kDim (50) while item 8040000
  // gets the milder 0xFF646464 (100).
  const bool counter = r.LockCounter > 0;
  const uint32_t greyed = pocket == 1 ? 0xFF646464 : 0xFF969696;
  switch (pocket) {
    case 1:
      if (In(r.itemId, 7410000, 7419999)) return counter ? kDim : kNormal;
      return counter ? greyed : kNormal;
    case 2:
      if (In(r.itemId, 8510000, 8609999)) return counter ? kDim : kNormal;
      return counter ? greyed : kNormal;
    case 3: {
      // Cards ignore the lock counter. They leave before the section 6 lookup, which serves the
      // pocket's other items.
      if (In(r.itemId, 1100000, 1199999)) return kNormal;
      const ItemRecord<6>* record = GetItemDatabase().FindSection6(r.itemId);
      // Kind 59 and a missing record share the darker kDim; the null test must come first because
      // the field is read out of the record's bytes.
      if (record != nullptr && ReadItemField(6, record->bytes, kSection6UseKindField) != 59)
        return counter ? greyed : kNormal;
      return counter ? kDim : kNormal;
    }
    default:
      return counter ? greyed : kNormal;
  }
}

// Fills a rectangle by stretching the white sprite and tinting it. The alpha byte of the colour
// sets how much of the icon beneath still shows.
void Region(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  if (jSprite* white = GetInventorySprites().white.get())
    white->DrawFrameStretched(0, x, y, w, h, 0, colour);
}

// The grade colours of pocket 1's grade overlay, grades 1 to 5.
constexpr uint32_t kGradeColours[5] = {0x8BC44D, 0x1346DB, 0x8333BF, 0xE85E12, 0xE91F1F};

// The overlays the pocket rules draw over an icon tinted by its pocket.
void PocketOverlay(int32_t pocket, const ItemData& r, int32_t x, int32_t y, const MyInfoState& s) {
  const int32_t id = r.itemId;
  if (pocket == 1 && In(id, 7410000, 7419999)) {
    // Equipment slot 0 holds the worn weapon. With the slot empty there is nothing to compare
    // with, so ammunition is not tinted; otherwise a mismatch gets a wash of alpha 0x50, 80 of
    // 255.
    const int32_t weapon = s.Pockets().equipment[0].itemId;
    if (weapon > 0 && !IsItemAllowedInSlot(id, weapon)) Region(x, y, 34, 34, 0x50FF0000);
  }
  if (pocket == 2 && In(id, 8510000, 8609999) && ProgressComplete(r.Progress, MaxProgressOf(id)))
    Region(x, y, 34, 34, BlinkColour(0xFF96FF));
  // From here on only pocket 3 matters; pockets 1 and 2 have had their overlays and pockets 4 and
  // 5 get none from this function.
  if (pocket != 3) return;
  // A card whose piece the dictionary holds already, and a charged item of kind 59 at its
  // maximum charge.
  if (In(id, 1100000, 1199999)) {
    if (GetMonsterDictionaryPort().HasPiece(id)) Region(x, y, 34, 34, BlinkColour(0xFF0000));
    // Leaving here keeps cards out of the section 6 charge test, whether or not the dictionary
    // holds the piece.
    return;
  }
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(id);
  // The charge limit sits in the same record as the kind, so an item without a record has no limit
  // to compare and leaves here.
  if (record == nullptr || ReadItemField(6, record->bytes, kSection6UseKindField) != 59) return;
  const auto maximum =
      static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6ValueField, true));
  // ValueA is the charge collected so far, measured against the limit just read.
  if (!ProgressComplete(r.ValueA, maximum)) return;
  constexpr uint32_t kChargeColours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  // The range test also guards the array index: 8849051 uses entry 0 and 8849053 entry 2. A fully
  // charged item of kind 59 with another id gets no overlay.
  if (In(id, 8849051, 8849053)) Region(x, y, 34, 34, BlinkColour(kChargeColours[id - 8849051]));
}

// Pocket 4's stall items while the own stall runs: the cells of the first unlocked one dimmed.
void StallItemCover(const ItemData& r, const jSprite& icon, int32_t x, int32_t y,
                    const MyInfoState& s) {
  // Cheap tests on the record and the stall state run first, so the pocket is searched only for an
  // unlocked item of this band while the stall runs.
  if (!In(r.itemId, 8996001, 8996998) || r.Locked != 0 || s.Trade().StallState == 0) return;
  // The match is by item id, not by cell, so each unlocked cell holding that same id is covered.
  if (r.itemId != s.FindItemInRange8996()) return;
  const jSpriteFrame* frame = SpriteSet::GetFrame(const_cast<jSprite*>(&icon), 0);
  if (frame == nullptr || frame->image == nullptr) return;
  // The cover follows the icon's own image with 6 pixels added to each dimension: a 32 by 32 image
  // gives a 38 by 38 region.
  Region(x, y, frame->image->displayWidth + 6, frame->image->displayHeight + 6, 0xB4323232);
}

// Pocket 1's grade overlay, whatever tint the icon took.
void GradeOverlay(const ItemData& r, int32_t x, int32_t y) {
  const int32_t id = r.itemId;
  // The grade is option byte 8 and counts from 1, so grade 1 reads colour 0 and grade 5 colour 4.
  // The range test keeps 0 and 6 out of the five-entry table. Items with a restriction or a use
  // code of 1 or more show no grade.
  if (r.Restriction < 1 && GetItemDatabase().CheckItemUse(id) < 1 && r.OptionBytes[8] >= 1 &&
      r.OptionBytes[8] <= 5)
    Region(x, y, 34, 34, BlinkColour(kGradeColours[r.OptionBytes[8] - 1]));
}

// Pocket 3's cool-down: the frame of the item's group while it runs.
void PocketCooldown(int32_t itemId, int32_t x, int32_t y) {
  const int32_t frame = ItemCooldownFrameOf(itemId);
  // A negative frame means there is no cool-down to show for this item.
  if (frame < 0) return;
  if (jSprite* cool = GetInventorySprites().coolTime.get())
    cool->DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, 0xC8323232, 0.0f, 0.0f);
}

// The weapons that load ammunition from pocket 3: the loaded stack is framed in the bag.
bool LoadsAmmunition(int32_t weapon) {
  // Several bands start at 11, not at 0: 8090011 counts and 8090010 does not. An empty weapon
  // slot, id 0, matches nothing.
  return In(weapon, 8040000, 8049999) || In(weapon, 8090011, 8090020) || weapon == 9300011 ||
         weapon == 9300031 || In(weapon, 7930011, 7939999) || In(weapon, 7940011, 7949999) ||
         In(weapon, 17940000, 17949999) || In(weapon, 18040000, 18049999);
}

// True while at least one of five windows that take a bag item is open. DrawBag then tints by
// whether the item may be used there instead of by pocket rules.
bool ItemTargetOpen() {
  return Visible(kCaptionsDialogId) || Visible(kTorvaMixtureDialogId) ||
         Visible(kLookChangeDialogId) || Visible(kEquipRefineDialogId) ||
         Visible(kUpgradeItemDialogId);
}

// Draws the bag's selected pocket, cell by cell, and afterwards updates the expand button.
void DrawBag(CGUIInvenListBox& list) {
  const uint8_t tab = list.GetSelectedBagTab();
  if (tab >= 5 || list.dialog == nullptr) return;
  const MyInfoState* state = OwnState();
  if (state == nullptr) return;
  // Tabs count from 0 and pockets from 1. The held item, the hovered cell and the offer checks all
  // use the pocket number n; only the array lookup uses tab.
  const int32_t n = tab + 1;
  const int32_t extension = list.GetPocketExtension(tab);
  const int32_t first = std::max(0, list.GetFirstVisibleIndex());
  // The extension adds whole rows to the reachable range: 6 rows plus 2 extra at 4 columns end at
  // cell 32. The cap at kPocketSlots keeps the index within the pocket's slots.
  const int32_t end = std::min((list.rows + extension) * list.columns, kPocketSlots);
  const int32_t shownCells = list.rows * list.columns;
  // The product only tests that position and cell height are positive; the value kept is a number
  // of rows, not pixels.
  const int32_t scrollRows =
      list.scrollBar.position * list.cellHeight > 0 ? list.scrollBar.position : 0;
  const InventorySprites& sprites = GetInventorySprites();
  // These window states are read once, before the loop, so all cells of a frame are tinted under
  // the same rule.
  const bool targets = ItemTargetOpen();
  const bool warehouseAndBag = Visible(kStorageDialogId) && Visible(kInventoryDialogId);
  const auto& pocket = state->Pockets().pockets[static_cast<size_t>(tab)];
  int32_t drawn = 0;
  // The counter advances in the loop header, so empty or skipped cells count too. It limits the
  // cells visited to one screenful, not the icons painted.
  for (int32_t index = first; index < end && drawn < shownCells; ++index, ++drawn) {
    const ItemData& r = pocket[static_cast<size_t>(index)];
    if (r.itemId < 1 || !DrawnWithoutRecord(r.itemId)) continue;
    // Pocket 1's ammunition band is drawn only with its record.
    if (n == 1 && In(r.itemId, 7410000, 7419999) &&
        GetItemDatabase().FindSection16(r.itemId) == nullptr)
      continue;
    // Only the picture changes for a pet in pocket 5. Tint, marks and overlays below still go by
    // the record's own item id.
    int32_t iconId = r.itemId;
    if (n == 5) {
      const auto pet =
          static_cast<int32_t>(state->Pockets().pocket5Extra[static_cast<size_t>(index)][0]);
      if (pet > 0) iconId = pet;
    }
    jSprite* icon = GetItemIconSprite(iconId);
    if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) continue;
    const int32_t column = index % list.columns;
    // With 4 columns and 2 rows scrolled away, index 13 is in column 1 and absolute row 3, which
    // is drawn as row 1.
    const int32_t row = index / list.columns - scrollRows;
    const int32_t x = list.dialog->x + list.x + list.cellWidth * column;
    const int32_t y = list.dialog->y + list.y + list.cellHeight * row;
    // All three parts must match: the same item id may lie in several cells, and only the one
    // picked up is enlarged.
    const bool held =
        HeldItemRef.itemId >= 1 && HeldItemRef.container == n && HeldItemRef.cell == index;

    // Drawn before the shadow and the icon, so the frame of the loaded stack lies beneath them. It
    // needs both the recorded ammunition slot and a worn weapon that loads from this pocket.
    if (n == 3 && state->Pockets().ammoPocket == 3 && state->Pockets().ammoSlot == index &&
        LoadsAmmunition(state->Pockets().equipment[0].itemId) && sprites.selection)
      sprites.selection->DrawFrame(0, x, y);
    if (sprites.shadow) sprites.shadow->DrawFrame(0, x + 5, y + 30);
    float scale = 1.0f;
    // The pocket's tint is the fallback. Being held overrides it first, then an open target
    // window, then warehouse and bag shown together; in that last case an allowed item keeps its
    // pocket tint.
    uint32_t tint = PocketTint(n, r);
    if (held) {
      scale = kHeldScale;
      tint = kHeld;
    } else if (targets) {
      tint = IsItemUseAllowed(r.itemId, index, n) ? kNormal : kDarkened;
    } else if (warehouseAndBag && !IsItemUseAllowed(r.itemId, index, 1)) {
      tint = kDarkened;
    }
    icon->DrawFrameEx2(0, x + list.cellWidth / 2, y + list.cellHeight / 2, 0, scale, 0.0f, tint,
                       0.0f, 0.0f);
    // Overlays belong to the pocket's own tint. PocketTint does not return kDarkened, so this
    // value here can only come from the warehouse branch.
    if (!held && !targets && tint != kDarkened) {
      PocketOverlay(n, r, x, y, *state);
      if (n == 4) StallItemCover(r, *icon, x, y, *state);
    }
    if (n == 1) GradeOverlay(r, x, y);
    if (r.Locked != 0) {
      // The lock is centred on the cell and scaled by the same factor as the icon, so it stays in
      // proportion while the item is held.
      if (jSpriteFrame* lock = SpriteSet::GetFrame(sprites.miniIcons.get(), 16))
        lock->DrawEx2(x + list.cellWidth / 2, y + list.cellHeight / 2, 0, held ? kHeldScale : 1.0f,
                      0.0f, kNormal, 0.0f, 0.0f);
    }
    if (n <= 2) {
      if (r.OptionBytes[19] == 1 && sprites.rare) sprites.rare->DrawFrame(0, x, y);
      // Both bytes must be set before the property mark appears. Byte 15 counts from 1, so a value
      // of 3 draws frame 2.
      if (r.OptionBytes[15] != 0 && r.OptionBytes[16] != 0 && sprites.property)
        sprites.property->DrawFrame(r.OptionBytes[15] - 1, x + 2, y + 2);
    }
    if (n >= 3) DrawCount(r.Count, x + 1, y + 1);
    if (const int32_t mark = CornerMark(r); mark != 0) DrawMini(mark, x + 23, y + 23);
    // The socket appears only under the mouse. Kind, index and owner must all match, because other
    // lists share the same hover record.
    if (n <= 2 && HoverItemPos.kind == n && HoverItemPos.index == index &&
        HoverItemPos.owner == kInventoryDialogId && r.OptionWords[0] > 0 && sprites.socket)
      sprites.socket->DrawFrameCentered(
          ClassifyItemIdRange(static_cast<uint32_t>(r.OptionWords[0])), x + list.cellWidth / 2,
          y + list.cellHeight / 2);
    // A cell already offered in a trade or in the shop being set up gets a half-transparent white
    // wash, painted over the marks drawn so far.
    if ((TradeRunning() && TradeOfferHolds(n, index)) ||
        (ShopSettingUp() && ShopOfferHolds(n, index, true)))
      Region(x, y, 35, 35, 0x7FFFFFFF);
    if (n == 1 && r.LookItemId > 0 && sprites.lookMark)
      sprites.lookMark->DrawFrame(0, x + 23, y + 23);
    if (n == 3) PocketCooldown(r.itemId, x, y);
  }
  // The button shows only when the list is scrolled past the rows already added and fewer than 8
  // were added. With an extension of 2, position 3 shows it and position 2 hides it; at 8 it stays
  // hidden.
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId))
    if (CGUIButton* expand = bag->GetButton(kInventoryExtendButton))
      expand->visible = list.scrollBar.position > extension && extension < 8 ? 1 : 0;
}

// The overlays the warehouse and the trade lists share with the bag: a card whose piece the
// dictionary holds, and a completed item of the progress band.
void StoredItemOverlay(const ItemData& r, int32_t x, int32_t y) {
  // There is no pocket to go by in these lists, so the id band alone decides. The two bands don't
  // overlap, so a cell gets at most one of these overlays.
  if (In(r.itemId, 1100000, 1199999) && GetMonsterDictionaryPort().HasPiece(r.itemId))
    Region(x, y, 34, 34, BlinkColour(0xFF0000));
  if (In(r.itemId, 8510000, 8609999) && ProgressComplete(r.Progress, MaxProgressOf(r.itemId)))
    Region(x, y, 34, 34, BlinkColour(0xFF96FF));
}

// The marks the warehouse and the trade lists share: lock, look change, rare (trade only),
// property, count and the socket under the mouse.
void DrawStoredMarks(const ItemData& r, int32_t x, int32_t y, const CGUIInvenListBox& list,
                     bool trade, bool socketHovered) {
  const InventorySprites& sprites = GetInventorySprites();
  const int32_t cx = x + list.cellWidth / 2, cy = y + list.cellHeight / 2;
  // The lock keeps its normal size here, even when the warehouse enlarges the icon of a held item.
  if (r.Locked != 0 && sprites.miniIcons) sprites.miniIcons->DrawFrameCentered(16, cx, cy);
  if (r.LookItemId > 0 && sprites.lookMark) sprites.lookMark->DrawFrame(0, x + 23, y + 23);
  if (trade && r.OptionBytes[19] != 0 && sprites.rare) sprites.rare->DrawFrame(0, x, y);
  // The trade flag also moves marks: the property mark sits on the cell corner in a trade and 2
  // pixels inward in the warehouse. The count shifts by 1 pixel likewise.
  if (r.OptionBytes[15] != 0 && r.OptionBytes[16] != 0 && sprites.property)
    sprites.property->DrawFrame(r.OptionBytes[15] - 1, trade ? x : x + 2, trade ? y : y + 2);
  DrawCount(r.Count, trade ? x + 1 : x + 2, y + 1);
  if (socketHovered && r.OptionWords[0] > 0 && sprites.socket)
    sprites.socket->DrawFrameCentered(ClassifyItemIdRange(static_cast<uint32_t>(r.OptionWords[0])),
                                      cx, cy);
}

// The trade lists' corner chain, in its own order.
int32_t TradeCornerMark(const ItemData& r) {
  // Unlike in CornerMark, use code 2 ranks below the class and kind tests. An unrestricted item
  // with use code 2 that is also kind 6 shows 32 here but 28 in the bag.
  const ItemDatabase& items = GetItemDatabase();
  const int32_t id = r.itemId;
  if (r.Restriction == 1) return 26;
  if (items.CheckItemUse2(id) && items.GetItemClassCode(id) == 3) return 15;
  if (items.CheckItemUse2(id) && items.GetItemClassCode(id) == 5) return 30;
  if (items.IsItemKind6(id)) return 32;
  if (items.IsItemKind7(id)) return 33;
  const int32_t use = items.CheckItemUse(id);
  if (use == 2) return 28;
  if (r.Restriction == 2) return 29;
  if (use == 1) return 14;
  return 0;
}

// Draws the checked warehouse tab from its first cell, without scrolling; a negative tab means
// there is nothing to draw.
void DrawWarehouse(CGUIInvenListBox& list) {
  const int32_t tab = CheckedWarehouseTab();
  if (tab < 0 || list.dialog == nullptr) return;
  const int32_t cells = std::min(list.rows * list.columns, kWarehouseTabSlots);
  const InventorySprites& sprites = GetInventorySprites();
  for (int32_t index = 0; index < cells; ++index) {
    const ItemData r = WarehouseRecord(tab, index);
    if (r.itemId < 1) continue;
    jSprite* icon = GetItemIconSprite(r.itemId);
    if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) continue;
    const int32_t x = list.dialog->x + list.x + list.cellWidth * (index % list.columns);
    const int32_t y = list.dialog->y + list.y + list.cellHeight * (index / list.columns);
    // Warehouse tabs continue the container numbers after the bag's pockets 1 to 5: tab 0 is
    // container 6 and tab 2 is container 8. The hover test below uses the same numbering.
    const bool held =
        HeldItemRef.itemId >= 1 && HeldItemRef.container == tab + 6 && HeldItemRef.cell == index;
    if (sprites.shadow) sprites.shadow->DrawFrame(0, x + 5, y + 30);
    icon->DrawFrameEx2(0, x + list.cellWidth / 2, y + list.cellHeight / 2, 0,
                       held ? kHeldScale : 1.0f, 0.0f, held ? kHeld : kNormal, 0.0f, 0.0f);
    StoredItemOverlay(r, x, y);
    if (const int32_t mark = CornerMark(r); mark != 0) DrawMini(mark, x + 23, y + 23);
    DrawStoredMarks(r, x, y, list, false,
                    HoverItemPos.kind == tab + 6 && HoverItemPos.index == index &&
                        HoverItemPos.owner == kStorageDialogId);
  }
  // The tabs not bought yet are covered.
  const MyInfoState* state = OwnState();
  // Tab 0 has no cover. The cover comes after the loop so that it lies over the icons, and its
  // alpha of 0xAA, 170 of 255, dims them without hiding them.
  if (state != nullptr && tab >= 1 && tab <= 3 &&
      state->Pockets().warehouseUnlock[static_cast<size_t>(tab)] == 0 && sprites.tabCover)
    sprites.tabCover->DrawFrameStretched(0, list.dialog->x + 8, list.dialog->y + 47, 188, 300, 0,
                                         0xAA141414);
}

// Serves both sides of a trade window; the list's id chooses whose items and whose state are read.
void DrawTrade(CGUIInvenListBox& list) {
  const MyInfoState* state = OwnState();
  if (state == nullptr || list.dialog == nullptr) return;
  const bool own = list.id == kTradeOwnGrid;
  const auto& items = own ? state->Trade().tradeItemsA : state->Trade().tradeItemsB;
  const InventorySprites& sprites = GetInventorySprites();
  // The array's own size caps the count, so a list laid out with more cells than the offer has
  // slots stays within bounds.
  const int32_t cells = std::min(list.rows * list.columns, static_cast<int32_t>(items.size()));
  for (int32_t index = 0; index < cells; ++index) {
    const ItemData& r = items[static_cast<size_t>(index)];
    if (r.itemId < 1 || !DrawnWithoutRecord(r.itemId)) continue;
    jSprite* icon = GetItemIconSprite(r.itemId);
    if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) continue;
    const int32_t x = list.dialog->x + list.x + list.cellWidth * (index % list.columns);
    const int32_t y = list.dialog->y + list.y + list.cellHeight * (index / list.columns);
    if (sprites.shadow) sprites.shadow->DrawFrame(0, x + 5, y + 30);
    icon->DrawFrameEx2(0, x + list.cellWidth / 2, y + list.cellHeight / 2, 0, 1.0f, 0.0f, kNormal,
                       0.0f, 0.0f);
    StoredItemOverlay(r, x, y);
    if (const int32_t mark = TradeCornerMark(r); mark != 0) DrawMini(mark, x + 23, y + 23);
    // The hover owner is compared with the list's id, not the dialog's, since both grids sit in
    // the trade and equal cell numbers must be told apart.
    DrawStoredMarks(r, x, y, list, true,
                    list.hoverCell < 12 && list.hoverCell == index &&
                        HoverItemPos.owner == static_cast<int32_t>(list.id));
  }
  // A side that closed its offer is covered.
  const uint8_t side = own ? state->Trade().tradeMode : state->Trade().tradeByte;
  // The states below 2 leave the side uncovered. The wash comes after the loop and so lies over
  // the whole grid, icons and marks included.
  if (side >= 2)
    Region(list.dialog->x + list.x, list.dialog->y + list.y, 108, 145,
           own ? 0x7FFFFFFF : 0x80FFFFFF);
}

// The selection box's corner mark: its own mark first, else the restriction's.
int32_t BoxContentsCornerMark(const ItemData& r) {
  // ExtraMark wins whenever it is 1 or more. A value of 3 therefore shows no mark at all, even if
  // Restriction would have given one.
  if (r.ExtraMark == 1) return 26;
  if (r.ExtraMark == 2) return 15;
  if (r.ExtraMark >= 1) return 0;
  // The codes are read differently from those in the bag: Restriction 1 gives 29 here, while
  // CornerMark gives 26.
  switch (r.Restriction) {
    case 1:
      return 29;
    case 2:
      return 28;
    case 3:
    case 4:
      return 15;
    case 5:
      return 30;
    case 6:
      return 32;
    case 7:
      return 33;
    default:
      return 0;
  }
}

// The contents of the selection box (list 50527 of dialog 50526): a scrolled grid four pixels
// apart, the pressed cell framed, counts at full size.
void DrawBoxContents(CGUIInvenListBox& list) {
  // The contents are drawn only inside their own visible dialog.
  if (list.dialog == nullptr || list.dialog->id != kSelectBoxDialogId || list.dialog->visible == 0)
    return;
  const InventorySprites& sprites = GetInventorySprites();
  const auto& records = PocketItemRecords50526();
  const int32_t count = std::min(ItemBoxContentsCount(), kItemBoxContentsSlots);
  // At least one column, because the value is a divisor in the loop below.
  const int32_t columns = std::max(list.columns, 1);
  int32_t drawn = 0;
  // This loop starts at 0 and skips the rows scrolled away before counting. With 5 columns and
  // scroll position 2, indices 0 to 9 are passed over and index 10 opens row 0.
  for (int32_t index = 0; index < count && drawn < list.rows * columns; ++index) {
    const int32_t row = index / columns - list.scrollBar.position;
    if (row < 0) continue;
    ++drawn;
    const ItemData& r = records[static_cast<size_t>(index)];
    if (r.itemId < 1) continue;
    jSprite* icon = GetItemIconSprite(r.itemId);
    if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) continue;
    // The step from cell to cell is the cell size plus the 4 pixel gap; centres and marks still
    // use the plain cell size.
    const int32_t x = list.dialog->x + list.x + (list.cellWidth + 4) * (index % columns);
    const int32_t y = list.dialog->y + list.y + (list.cellHeight + 4) * row;
    const int32_t cx = x + list.cellWidth / 2, cy = y + list.cellHeight / 2;
    if (sprites.shadow) sprites.shadow->DrawFrame(0, x + 5, y + 30);
    icon->DrawFrameEx2(0, cx, cy, 0, 1.0f, 0.0f, kNormal, 0.0f, 0.0f);
    if (r.Locked != 0 && sprites.miniIcons) sprites.miniIcons->DrawFrameCentered(16, cx, cy);
    if (const int32_t mark = BoxContentsCornerMark(r); mark != 0) DrawMini(mark, x + 23, y + 23);
    // The choice frame follows the icon and the corner mark, so it lies on top of both; only the
    // count is painted later.
    if (index == list.pressedCell && sprites.boxChoice)
      sprites.boxChoice->DrawFrameStretched(0, x, y, 37, 37, 0, kNormal);
    DrawCount(r.Count, x + 1, y + 1, 1.0f);
  }
}

// The top-left corner of `index` in a scrolled grid of `list`, `dx` pixels further right; false
// for a cell above the first shown row.
bool ScrolledCell(const CGUIInvenListBox& list, int32_t index, int32_t dx, int32_t& x, int32_t& y) {
  // The caller must have checked list.dialog. When the result is false, x and y are left as they
  // were, so callers must skip the cell.
  const int32_t columns = std::max(list.columns, 1);
  const int32_t scrollRows =
      list.scrollBar.position * list.cellHeight > 0 ? list.scrollBar.position : 0;
  const int32_t row = index / columns - scrollRows;
  if (row < 0) return false;
  x = list.dialog->x + list.x + dx + list.cellWidth * (index % columns);
  y = list.dialog->y + list.y + list.cellHeight * row;
  return true;
}

// An icon of a list without marks: the shadow and the icon centred in its cell; false (nothing
// drawn) without the icon.
bool PlainIcon(const CGUIInvenListBox& list, int32_t itemId, int32_t x, int32_t y,
               float scale = 1.0f, uint32_t tint = kNormal) {
  // An id of 0 or below skips the sprite lookup, so callers may pass empty records directly.
  jSprite* icon = itemId > 0 ? GetItemIconSprite(itemId) : nullptr;
  if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) return false;
  if (jSprite* shadow = GetInventorySprites().shadow.get()) shadow->DrawFrame(0, x + 5, y + 30);
  icon->DrawFrameEx2(0, x + list.cellWidth / 2, y + list.cellHeight / 2, 0, scale, 0.0f, tint, 0.0f,
                     0.0f);
  return true;
}

// The look change window's candidates (70931): the pressed candidate framed first.
void DrawLookCandidates(CGUIInvenListBox& list) {
  if (list.dialog == nullptr) return;
  const std::vector<int32_t>& candidates = GetServiceReplyState().LookChangeCandidates;
  const int32_t count = static_cast<int32_t>(candidates.size());
  const int32_t shown = list.rows * list.columns;
  int32_t drawn = 0;
  // Skipped candidates use up a cell as well, since the position comes from the index: a missing
  // icon leaves a gap instead of pulling the later ones forward.
  for (int32_t index = std::max(0, list.GetFirstVisibleIndex()); index < count && drawn < shown;
       ++index, ++drawn) {
    int32_t x = 0, y = 0;
    const int32_t id = candidates[static_cast<size_t>(index)];
    // The icon is looked up before the frame is drawn, so a pressed candidate without an icon
    // sprite does not leave an empty frame.
    if (id <= 0 || GetItemIconSprite(id) == nullptr || !ScrolledCell(list, index, 0, x, y))
      continue;
    if (index == list.pressedCell)
      if (jSprite* frame = GetInventorySprites().lookSelect.get()) frame->DrawFrame(0, x, y);
    PlainIcon(list, id, x, y);
  }
}

// The beauty shop's looks (71612), three pixels right: hair and eyes only with their database
// record; the look picked last framed.
void DrawBeautyLooks(CGUIInvenListBox& list) {
  const MyInfoState* state = OwnState();
  if (state == nullptr || list.dialog == nullptr) return;
  const auto& looks = state->Pockets().itemAreaB;
  const int32_t count = static_cast<int32_t>(looks.size());
  // The framed cell is the one named by ValueA of the pressed record, not the pressed cell itself:
  // pressing cell 4 whose ValueA is 7 frames cell 7. An out-of-range press gives -1, which no
  // index equals.
  const int32_t pressed = list.pressedCell >= 0 && list.pressedCell < count
                              ? looks[static_cast<size_t>(list.pressedCell)].ValueA
                              : -1;
  const ItemDatabase& items = GetItemDatabase();
  const int32_t shown = list.rows * list.columns;
  int32_t drawn = 0;
  for (int32_t index = std::max(0, list.GetFirstVisibleIndex()); index < count && drawn < shown;
       ++index, ++drawn) {
    const int32_t id = looks[static_cast<size_t>(index)].itemId;
    // A look without its record leaves an empty cell and still counts towards the screenful.
    if (In(id, 9110000, 9209999) && items.FindSectionBytes(10, id) == nullptr) continue;
    if (In(id, 9010000, 9109999) && items.FindSectionBytes(9, id) == nullptr) continue;
    int32_t x = 0, y = 0;
    if (id <= 0 || GetItemIconSprite(id) == nullptr || !ScrolledCell(list, index, 3, x, y))
      continue;
    if (index == pressed)
      if (jSprite* frame = GetInventorySprites().lookSelect.get()) frame->DrawFrame(0, x, y);
    PlainIcon(list, id, x, y);
  }
}

// The storage window's lists (73950 the storage, 70564 the gift box) sit on a table of cell
// centres, five to a row.
constexpr int32_t kTableColumnsX[5] = {18, 59, 100, 141, 182};
// Columns are 41 pixels apart and rows 39. The eighth cell drawn, number 7, has its centre at
// column 2 and row 1, which is (100, 55) from the list's corner.
constexpr int32_t kTableRowsY[6] = {16, 55, 94, 133, 172, 211};
// Five columns times six rows. Capping the shown cells at this number keeps both table lookups in
// range.
constexpr int32_t kTableCells = 30;

void DrawStorageTable(CGUIInvenListBox& list, bool gifts) {
  if (list.dialog == nullptr) return;
  CashShopPort& shop = GetCashShopPort();
  // Without a first entry the gift list draws nothing, so later gifts are not looked for.
  if (gifts && !shop.StorageEntry(true, 0)) return;
  const InventorySprites& sprites = GetInventorySprites();
  // Gifts start at entry 0 and ignore scrolling; the storage scrolls through indices up to 79.
  const int32_t entries = gifts ? kTableCells : 80;
  const int32_t first = gifts ? 0 : std::max(0, list.GetFirstVisibleIndex());
  const int32_t shown = std::min(list.rows * list.columns, kTableCells);
  int32_t drawn = 0;
  for (int32_t index = first; index < entries && drawn < shown; ++index, ++drawn) {
    const std::optional<StorageWindowEntry> entry = shop.StorageEntry(gifts, index);
    if (!entry || entry->itemId <= 0) continue;
    jSprite* icon = GetItemIconSprite(entry->itemId);
    if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) continue;
    // The table is indexed by the cells visited so far, not by the entry index, so the first
    // visible entry lands in the top-left cell after scrolling.
    const int32_t cx = list.dialog->x + list.x + kTableColumnsX[drawn % 5];
    const int32_t cy = list.dialog->y + list.y + kTableRowsY[drawn / 5];
    if (index == list.pressedCell && sprites.selection)
      sprites.selection->DrawFrameCentered(0, cx, cy);
    // The shadow is placed by its corner, so half a cell is taken off the centre first; then come
    // the 5 and 30 pixel offsets the other grids use.
    if (sprites.shadow)
      sprites.shadow->DrawFrame(0, cx - list.cellWidth / 2 + 5, cy - list.cellHeight / 2 + 30);
    icon->DrawFrameEx2(0, cx, cy, 0, 1.0f, 0.0f, kNormal, 0.0f, 0.0f);
    // Storage entries stop here with only their mark; the count and the socket below are for
    // gifts.
    if (!gifts) {
      if (entry->marked != 0) DrawMini(16, cx - 17, cy - 17);
      continue;
    }
    DrawCount(entry->count, cx - 16, cy - 16);
    if (entry->marked != 0) DrawMini(16, cx - 16, cy - 16);
    if (entry->attachedItemId > 0 && sprites.socket && HoverItemPos.index == index &&
        HoverItemPos.owner == static_cast<int32_t>(list.id))
      sprites.socket->DrawFrameCentered(
          ClassifyItemIdRange(static_cast<uint32_t>(entry->attachedItemId)), cx, cy);
  }
}

// The tutorial's inventory (100002): the practice bag of the pocket its radio checks, the held
// cell enlarged and translucent; nothing while no guide exists.
void DrawPracticeBag(CGUIInvenListBox& list) {
  if (list.dialog == nullptr) return;
  auto bag = std::make_unique<PracticeBag>();
  // The guide fills a private copy, so drawing works on one snapshot of pockets and held cell, and
  // the copy is freed on each way out.
  if (!GetTutorialGuidePort().CopyPracticeBag(*bag)) return;
  int32_t pocket = -1;
  // The loop does not stop at a match, so if several radios were checked the last would win. With
  // none checked the pocket stays -1 and nothing is drawn.
  for (int32_t k = 0; k < 5; ++k)
    if (const CGUIRadioButton* radio =
            list.dialog->GetRadioButton(kTutorialInventoryFirstTab + static_cast<uint32_t>(k));
        radio != nullptr && radio->checked)
      pocket = k + 1;
  if (pocket < 0) return;
  const auto& records = bag->pockets[static_cast<size_t>(pocket - 1)];
  const int32_t cells = std::min(list.rows * list.columns, static_cast<int32_t>(records.size()));
  const int32_t columns = std::max(list.columns, 1);
  for (int32_t index = 0; index < cells; ++index) {
    const ItemData& r = records[static_cast<size_t>(index)];
    const int32_t x = list.dialog->x + list.x + list.cellWidth * (index % columns);
    const int32_t y = list.dialog->y + list.y + list.cellHeight * (index / columns);
    // The held state comes from the practice bag itself, not from HeldItemRef, so a real item
    // being dragged does not affect this grid.
    const bool held = bag->heldValue > 0 && bag->heldPocket == pocket && bag->heldCell == index;
    PlainIcon(list, r.itemId, x, y, held ? kHeldScale : 1.0f, held ? kHeld : kNormal);
  }
}

}  // namespace

// Entry point for drawing one list; a hidden list returns before any sprite is loaded or scroll
// bar touched.
void RenderInvenListBox(CGUIInvenListBox& list) {
  if (!list.visible) return;
  // Must come before the drawers, which take their sprites from GetInventorySprites and leave out
  // any that are missing.
  LoadInventorySprites();
  InventoryState& inv = Inventory();
  if (!inv.firstDrawDone) {
    inv.firstDrawDone = true;
    const int32_t height = list.itemArea.bottom - list.itemArea.top;
    // The page size is in rows: an area 216 high with cells of 36 gives 6. A cell height of 0
    // would divide by zero, so the plain height is used then. Cap and the thumb update follow so
    // that they work with the new size.
    list.scrollBar.pageSize = list.cellHeight > 0 ? height / list.cellHeight : height;
    list.scrollBar.Cap();
    list.scrollBar.UpdateThumbRect();
  }
  // The id alone selects the drawer. A list with another id gets no cells but still reaches the
  // scroll bar below.
  if (list.id == kInventoryGrid)
    DrawBag(list);
  else if (list.id == kStorageGrid)
    DrawWarehouse(list);
  else if (list.id == kTradeOwnGrid || list.id == kTradeOtherGrid)
    DrawTrade(list);
  else if (list.id == kSelectBoxGrid)
    DrawBoxContents(list);
  else if (list.id == kLookChangeList)
    DrawLookCandidates(list);
  else if (list.id == kBeautyShopLooksList)
    DrawBeautyLooks(list);
  else if (list.id == kCashStorageList || list.id == kCashStorageGiftList)
    DrawStorageTable(list, list.id == kCashStorageGiftList);
  else if (list.id == kTutorialInventoryGrid)
    DrawPracticeBag(list);
  const int32_t thumb = list.scrollBar.thumbRect.bottom - list.scrollBar.thumbRect.top;
  const int32_t bar = list.scrollBar.rcScreen.bottom - list.scrollBar.rcScreen.top;
  // The bar is drawn after the cells, and only when the thumb is at least 8 and the bar at least
  // 36 pixels high; empty rectangles therefore draw nothing.
  if (thumb >= 8 && bar >= 36) list.scrollBar.Render();
}

}  // namespace vaelmoor
