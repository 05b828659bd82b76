/*
 * Draws the quick-slot cells and moves skills and items into and out of them. Both the drawing and
 * the click turn the cell id into an index of the shared live bank. HeldSlotContent carries a held
 * skill, HeldItemRef a held item, and HeldSlotPos the entry it was lifted from. A drop gives the
 * clicked entry's old content to that source and then overwrites the entry; a click with nothing
 * held lifts the content and empties the entry. The click pairs each bank change with a SendEntry,
 * whereas the drawing may change the bank without sending.
 */
#include "ui/inventory/quick_slot_bar_cells.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "gui/key_config_port.h"
#include "objects/event_map_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/ride_player_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/inventory/cooldown_overlays.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/quick_slot_banks.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kShade = 0xC81E1E1E;
constexpr uint32_t kCooling = 0xC8323232;
constexpr int32_t kPetBarEntry = 20;
// The pet bar's cell is entry 20 of the table but caption 18 of the key settings, so the two
// numbers must not be exchanged.
constexpr int32_t kQuickSlotCaptionOfPetBar = 18;

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

bool IsBarCell(int32_t id) {
  return id >= kQuickSlotFirstCell && id <= kQuickSlotLastCell;
}

bool CellUsable(int32_t id) {
  return GetKeyConfigPort().QuickSlotCellUsable(id - kQuickSlotFirstCell);
}

const jObject_MyPlayer* Player() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

bool SoulForm() {
  const jObject_MyPlayer* player = Player();
  return player != nullptr && player->m_soulForm != 0;
}

// The ids from 8880001 to 8890010 lie between the two ranges and do not count.
bool IsConsumable(int32_t id) {
  return In(id, 8800001, 8880000) || In(id, 8890011, 8899999);
}

// Without the cool-down sprite nothing is shaded.
void Shade(const SlotPlace& p) {
  if (jSprite* cool = GetInventorySprites().coolTime.get())
    cool->DrawFrameEx(0, p.left, p.top, 0, 1.0f, 0.0f, kShade, 0.0f, 0.0f);
}

// The skills that the OX quiz and the skill lock shade.
bool InGroupA(int32_t id) {
  static constexpr std::array<int32_t, 57> kGroupA = {
      1,     2,     3,     4,     7,     21103, 21104, 21203, 21204, 21303, 21304, 21403,
      21404, 21503, 21504, 21603, 21604, 22103, 22104, 22203, 22204, 22303, 22304, 22403,
      22404, 22503, 22504, 22603, 22604, 23103, 23104, 23203, 23204, 23303, 23304, 23403,
      23404, 23503, 23504, 40001, 51101, 51201, 51301, 51401, 51501, 51601, 52101, 52201,
      52301, 52401, 52501, 52601, 53101, 53201, 53301, 53401, 53501};
  return std::find(kGroupA.begin(), kGroupA.end(), id) != kGroupA.end();
}

// Whether a skill cell is drawn unavailable. No rule sets the skill lock flag, so it reads as
// clear.
bool SkillShaded(int32_t id, const MyInfoState& state) {
  constexpr int32_t kSkillLockFlag = 0;
  // In the quiz the group's skills are shaded, all but id 1. Outside it they are drawn available
  // at once, before the equipment is looked at.
  const bool ox = GetEventMapPort().IsOxQuizMap();
  if (InGroupA(id)) {
    if (ox && id != 1) return true;
    return kSkillLockFlag == 1;
  }
  const bool soul = SoulForm();
  if (In(id, 2010, 3037) && soul) {
    // A soul skill the current soul's level allows is drawn available.
    if (g_MusaWindow.m_nEquippedSlot != -1 && g_MusaWindow.CheckSoulSkillLevel(1, id % 10) == 1)
      return false;
    // A soul skill that failed the level test is still drawn available on the monster-whisper
    // battle map.
    return !GetEventMapPort().IsWhisperOfMonsterBattleMap(CurrentTheme(), CurrentStage());
  }
  // With both first equipment places filled and neither excepted weapon worn, the skill is
  // available outside the quiz. Otherwise a character without soul form gets it shaded, and one in
  // soul form goes on to the two rules below.
  const auto& equipment = state.Pockets().equipment;
  const int32_t weapon = equipment[0].itemId;
  if (weapon > 0 && equipment[1].itemId > 0 && weapon != 9300011 && weapon != 9300031 && !ox &&
      kSkillLockFlag != 1)
    return false;
  if (!soul) return true;
  // These four need nothing but the soul form; other skills also need an item in equipment place
  // 17.
  if (OneOf(id, {102, 103, 108, 114})) return false;
  return equipment[17].itemId <= 0;
}

// 168 for entry `index` of the live table with (content, first, second).
void SendEntry(int32_t index, const QuickSlotEntry& e) {
  // The message wants row and column, so the index is split by the column count. SwapSource joins
  // the two again with the same constant, and both must keep using it.
  SendQuickSlotAssignment(index / QuickSlotsPort::kColumns, index % QuickSlotsPort::kColumns,
                          e.itemId, e.pocket, e.slot, SoulForm() ? 1 : 0);
}

// The id -1 is what empties the entry, since the click takes 0 and below as empty and the drawing
// has no branch for it.
QuickSlotEntry EmptyEntry() {
  return QuickSlotEntry{-1, 0xFFFF, 0xFFFF};
}

// Read as signed 16-bit numbers, 0xFFFF becomes -1, so a position holding it counts as no source.
bool HeldPosSet() {
  return static_cast<int16_t>(HeldSlotPos.first) >= 0 &&
         static_cast<int16_t>(HeldSlotPos.second) >= 0;
}

// The entry the held thing came from takes the clicked entry's content.
void SwapSource(QuickSlotBanks& banks, int32_t target) {
  // With no source entry, as for an item that did not come from the bar, the clicked content is
  // simply replaced.
  if (!HeldPosSet()) return;
  const int32_t source = HeldSlotPos.first * QuickSlotsPort::kColumns + HeldSlotPos.second;
  // This reads what the target still holds, so the caller must swap before it writes the target.
  // Lifting from entry 3 and dropping on entry 5 puts entry 5's old content into entry 3.
  const QuickSlotEntry moved = banks.Entry(QuickSlotsPort::kLive, target);
  SendEntry(source, moved);
  banks.SetEntry(QuickSlotsPort::kLive, source, moved);
  // Forgetting the source keeps the next drop from writing into the same entry again.
  HeldSlotPos.Clear();
}

bool InDropSet(int32_t id, bool pickUp) {
  if (In(id, 8800001, 8880000) || In(id, 8890011, 8899999) || In(id, 7810000, 7909999) ||
      OneOf(id,
            {8871004, 8871005, 8890125, 8890126, 8890148, 8890149, 8846713, 8846017, 8846033}) ||
      In(id, 8846714, 8846718) || In(id, 8846719, 8846723) || In(id, 8846039, 8846044) ||
      In(id, 8846047, 8846054) || In(id, 8846724, 8846744))
    return true;
  // Fewer ids can be lifted than dropped: 8846750 may be put into a cell, but a click on it later
  // only removes it. Of the 1100000 band just the two end ids get this far, since NeverPlaced
  // turns the others away first.
  if (pickUp) return false;
  return In(id, 1100000, 1199999) || In(id, 8846745, 8846751);
}

// The click lets such an item go, while one matched by RefusedOnBar stays held.
bool NeverPlaced(int32_t id) {
  return In(id, 1100001, 1199998) || In(id, 1200001, 1299998) || In(id, 8871011, 8871071) ||
         OneOf(id, {8871081, 8871091, 8890236, 8849037}) || In(id, 8864001, 8864003) ||
         In(id, 8892000, 8895999);
}

// This is asked for the bar's cells only. An item such as 7810000 is refused there and can still
// go into the pet bar's cell.
bool RefusedOnBar(int32_t id) {
  if (In(id, 7810000, 7909999) || OneOf(id, {8890044, 8890130}) || In(id, 8856000, 8856999) ||
      In(id, 8844032, 8844047) || OneOf(id, {8890109, 8890168, 8890169, 8890170, 8890182, 8890183}))
    return true;
  return IsGiftPocketItem(id);
}

// The key that fires the cell, right-aligned at the cell's right edge, 22 pixels down.
void DrawKeyCaption(int32_t cellId, const SlotPlace& p) {
  KeyConfigPort& keys = GetKeyConfigPort();
  const int32_t frame = keys.QuickSlotCaptionFrame(
      cellId == kPetBarQuickSlot ? kQuickSlotCaptionOfPetBar : cellId - kQuickSlotFirstCell);
  jSprite* captions = keys.KeyPictureSprite();
  // A negative frame gives width 0 and draws nothing; a caption 10 pixels wide starts at left +
  // 24.
  const int32_t width = frame >= 0 ? GuiFrameWidth(captions, frame) : 0;
  if (width > 0) captions->DrawFrame(frame, p.left + 34 - width, p.top + 22);
}

}  // namespace

int32_t QuickSlotEntryOfCell(int32_t cellId) {
  if (IsBarCell(cellId)) return cellId - kQuickSlotFirstCell;
  return cellId == kPetBarQuickSlot ? kPetBarEntry : -1;
}

// The order sets what lies on top: first the icon with its count and cool-down, then the shade,
// the closed-cell picture and last the key caption, which stays readable over them all.
void RenderQuickSlotBarCell(CGUISlot& slot) {
  const auto id = static_cast<int32_t>(slot.id);
  const int32_t index = QuickSlotEntryOfCell(id);
  MyInfoState* state = OwnState();
  if (index < 0 || state == nullptr) return;
  const SlotPlace p = PlaceOf(slot);
  // The special stage's windows show the tutorial's practice slots, icons only.
  TutorialGuidePort& guide = GetTutorialGuidePort();
  // This branch returns before the live bank is read, so practice slots never change the real
  // entries. The pet bar's cell shows just its caption here.
  if (guide.TutorialGuideExists() && IsSpecialStageDialogOpen()) {
    if (id != kPetBarQuickSlot) {
      const int32_t content = guide.PracticeQuickSlot(index);
      if (content >= 1 && content <= 90000)
        DrawSlotSkillIcon(content, p.left, p.top);
      else if (In(content, 8800001, 8880000) || In(content, 8890011, 8899999))
        DrawSlotItemIcon(content, p.cx, p.cy);
    }
    DrawKeyCaption(id, p);
    return;
  }
  QuickSlotBanks& banks = GetQuickSlotBanks();
  QuickSlotEntry e = banks.Entry(QuickSlotsPort::kLive, index);
  bool shaded = false;
  if (e.itemId >= 1 && e.itemId <= 90000) {
    // The entry follows its skill record: a removed skill empties it.
    const SkillData* record = state->GetSlot(e.pocket, e.slot);
    e.itemId = record != nullptr ? record->id : 0;
    // The id is written back on each draw and not sent. Once it is 0 the next draw skips this
    // branch, so a skill that comes back later does not refill the entry.
    banks.SetEntry(QuickSlotsPort::kLive, index, e);
    if (DrawSlotSkillIcon(e.itemId, p.left, p.top) && record != nullptr &&
        GetInventorySprites().coolTime) {
      DrawSkillCooldownOverlay(static_cast<float>(p.left), static_cast<float>(p.top), record);
      // The shade is decided only when the icon was drawn, so an emptied entry is not darkened.
      shaded = SkillShaded(e.itemId, *state);
    }
  } else if (IsConsumable(e.itemId)) {
    const ItemData record = BagRecord(e.pocket, e.slot);
    // The OX quiz shades the bar's consumables, closed cells too.
    if (record.Count > 0 && IsBarCell(id) && GetEventMapPort().IsOxQuizMap()) shaded = true;
    // The pet bar's cell is no bar cell, so a consumable is never drawn there.
    if (record.Count > 0 && IsBarCell(id) && CellUsable(id)) {
      DrawSlotItemIcon(e.itemId, p.cx, p.cy);
      DrawSlotCount(BagRecord(3, e.slot).Count, p.left + 1, p.top + 1, 1.0f);
      // A negative frame means the item has no cool-down to show.
      const int32_t frame = ItemCooldownFrameOf(e.itemId);
      if (frame >= 0)
        if (jSprite* cool = GetInventorySprites().coolTime.get())
          cool->DrawFrameEx(frame, p.left, p.top, 0, 1.0f, 0.0f, kCooling, 0.0f, 0.0f);
    }
  } else if (In(e.itemId, 7810000, 7909999)) {
    // While the own pet's state byte is 1 no pocket-5 item is drawn.
    if (BagRecord(5, e.slot).Count > 0 && GetRidePlayerPort().PetStateByte() != 1) {
      DrawSlotItemIcon(e.itemId, p.cx, p.cy);
      DrawSlotCount(BagRecord(5, e.slot).Count, p.left + 1, p.top + 1, 1.0f);
      shaded = GetEventMapPort().IsOxQuizMap();
    }
  }
  if (shaded) Shade(p);
  if (IsBarCell(id) && !CellUsable(id))
    if (jSprite* closed = GetInventorySprites().slotClose.get())
      closed->DrawFrameCentered(0, p.cx, p.cy);
  DrawKeyCaption(id, p);
}

// The early returns come first and leave the bank alone. After them a held skill is placed before
// a held item is considered, and the cell's content is lifted only when neither is held.
void QuickSlotBarLeftClick(CGUISlot& slot) {
  const auto id = static_cast<int32_t>(slot.id);
  const int32_t index = QuickSlotEntryOfCell(id);
  if (index < 0) return;
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (GetSceneEventStatePort().IsWhisperOfMonsterMap() ||
      GetEventMapPort().IsWhisperOfMonsterBattleMap(theme, stage))
    return;
  // Nothing moves while the own character changes form.
  if (Player() != nullptr && g_pMyStage != nullptr && g_pMyStage->Actions().PlayerStateCode > 0)
    return;
  const int32_t held = HeldItemRef.itemId;
  // The pet bar's cell takes no held skill and no item of these ids; whatever was held stays on
  // the pointer.
  if (id == kPetBarQuickSlot &&
      (In(held, 8800000, 8909999) || HeldSlotContent.id > 0 || held == 7830031 || held == 7849011))
    return;
  if (IsBarCell(id) && held > 0 && RefusedOnBar(held)) return;
  if (held > 0 && NeverPlaced(held)) {
    HeldItemRef.Clear();
    return;
  }
  // A warehouse item is let go; the click then goes on as made with nothing held.
  if (held > 0 && HeldItemRef.container == 6) HeldItemRef.Clear();
  if (IsBarCell(id) && !CellUsable(id)) return;
  QuickSlotBanks& banks = GetQuickSlotBanks();
  if (HeldSlotContent.id > 0) {
    // The swap goes first because it hands on the entry that the next lines overwrite.
    SwapSource(banks, index);
    const QuickSlotEntry e{HeldSlotContent.id, HeldSlotContent.first, HeldSlotContent.second};
    banks.SetEntry(QuickSlotsPort::kLive, index, e);
    SendEntry(index, e);
    HeldSlotContent.Clear();
    Inventory().ShopListDragRef.Clear();
    return;
  }
  // The reference is tested again and not the local id, which keeps its old value after a
  // warehouse item was let go above.
  if (HeldItemRef.itemId > 0) {
    // An item that may not be placed is let go together with its source position, or a later drop
    // would swap into an entry it has nothing to do with.
    if (!InDropSet(held, false)) {
      HeldSlotPos.Clear();
      HeldItemRef.Clear();
      Inventory().ShopListDragRef.Clear();
      return;
    }
    SwapSource(banks, index);
    const QuickSlotEntry e{held, HeldItemRef.container, HeldItemRef.cell};
    banks.SetEntry(QuickSlotsPort::kLive, index, e);
    SendEntry(index, e);
    HeldItemRef.Clear();
    Inventory().ShopListDragRef.Clear();
    return;
  }
  const QuickSlotEntry e = banks.Entry(QuickSlotsPort::kLive, index);
  if (e.itemId <= 0) {
    Inventory().ShopListDragRef.Clear();
    return;
  }
  const auto row = static_cast<uint16_t>(index / QuickSlotsPort::kColumns);
  const auto column = static_cast<uint16_t>(index % QuickSlotsPort::kColumns);
  // Ids up to 90000 are skills and go to HeldSlotContent; items go to HeldItemRef, cut to bytes.
  // Both note the row and column that SwapSource needs, with an unused id of -1.
  if (e.itemId <= 90000) {
    HeldSlotContent = SlotDragRef{e.itemId, e.pocket, e.slot};
    HeldSlotPos = SlotDragRef{-1, row, column};
  } else if (InDropSet(e.itemId, true)) {
    HeldItemRef.Set(e.itemId, static_cast<uint8_t>(e.pocket & 0xFF),
                    static_cast<uint8_t>(e.slot & 0xFF));
    HeldSlotPos = SlotDragRef{-1, row, column};
  }
  // This also runs when the id is outside the pick-up set: nothing is held then and the click just
  // clears the entry. The content was copied before, so emptying the entry loses nothing of what
  // is held.
  SendEntry(index, EmptyEntry());
  banks.SetEntry(QuickSlotsPort::kLive, index, EmptyEntry());
  Inventory().ShopListDragRef.Clear();
}

}  // namespace vaelmoor
