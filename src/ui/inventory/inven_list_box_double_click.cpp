/*
 * Turns a double click on an inventory or cash storage list into an equip move, a question or a
 * refusal. InvenListBoxDoubleClick stores the cell under the pointer in pressedCell, and the
 * handler chosen by the list's id works from that. For the bag, a chain of checks runs first and
 * the move is sent only at its end; some moves are instead stored as pending and not sent here.
 * The bool result tells the caller whether the click was handled, and whether the held item is let
 * go is decided separately on each path.
 */
#include "ui/inventory/inven_list_box_double_click.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "device/auto_hunt_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/pet_equip_check.h"
#include "objects/my_player_object.h"
#include "platform/rect.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_riding_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/inventory/bag_consumable_questions.h"
#include "ui/inventory/inven_list_box_mouse.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_use_service.h"
#include "ui/message_box_reply_state.h"
#include "ui/static/static_content_state.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Bands = std::initializer_list<std::pair<int32_t, int32_t>>;

// Both ends belong to the range, here and in InAny.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool InAny(int32_t v, Bands bands) {
  for (const auto& [lo, hi] : bands)
    if (In(v, lo, hi)) return true;
  return false;
}

void RedNotice(int32_t text, int32_t life) {
  Notice(text, 255, 50, 50, life);
}

// The refusals that let the held item go and leave the click unhandled.
bool Refuse(int32_t text) {
  HeldItemRef.Clear();
  RedNotice(text, 2000);
  return false;
}

// Ends a click that needs no more work, whether something was done or silently refused; the held
// item goes either way.
bool Handled() {
  HeldItemRef.Clear();
  return true;
}

jObject_MyPlayer* Player() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// Sends the prepared move, with the move sound; the held item goes.
bool SendMove(int32_t pocket, int32_t cell, const EquipTarget& to) {
  // The values are narrowed to bytes for the message, so callers must have ruled out a negative
  // pocket before they get here.
  SendItemMove(static_cast<uint8_t>(pocket), static_cast<uint8_t>(cell),
               static_cast<uint8_t>(to.pocket), static_cast<uint8_t>(to.slot));
  MoveSound();
  return Handled();
}

bool QuizRunning(int32_t state) {
  // States 0 and 10 both count as not running.
  return state != 0 && state != 10;
}

// The maps where no pet goes on: the theme-106 event and the two wars while they run.
int32_t PetSlotWarRefusal() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (GetFeatureWindowPort().IsTraGrMap()) return 1065264;
  if (GetRideMapPort().ChaosWarState() == 1 && GetRideMapPort().IsChaosWarMap()) return 1065196;
  if (GetFeatureWindowPort().ChaosServerWarState() == 1 && IsChaosServerWarStage(theme, stage))
    return 1065206;
  return 0;
}

// The quizzes keep pets off their maps: the slot-15 pets while a quiz runs, the others on the
// quiz maps; 0 when the pet may go on.
int32_t PetSlotQuizRefusal(int32_t id) {
  const bool oxStage = CurrentTheme() == 100 && CurrentStage() == 40;
  const bool oxRuns = QuizRunning(GetOxQuizPort().OxQuizState());
  const bool kbMap = GetSceneEventStatePort().KbQuizMap();
  // The same band that EquipTargetOf sends to slot 15. These pets are kept off only while a quiz
  // runs; further down, the other pets are refused on the keyboard quiz map even when none does.
  if (In(id, 9231011, 9239998)) {
    if (oxRuns && oxStage) return 1074405;
    if (QuizRunning(GetKbQuizPort().KeyboardBattleState()) && kbMap) return 1032254;
    return 0;
  }
  if (oxRuns && oxStage) return 1140207;
  if (kbMap) return 1032255;
  return 0;
}

// Pocket 3: items 8849048 and 8849049 ask with their name, a gift-pocket consumable asks to
// be used once its level gate lets it (the timed ones with their days left); a refused buff of the
// same kind, a failed gate and every other item end the click as any pocket but 1, 2 and 5 does.
void AskAboutDoubleClickedItem(const MyInfoState& state, int32_t cell) {
  const ItemData item = BagRecord(3, cell);
  if (!IsGiftPocketItem(item.itemId) || item.Locked != 0) {
    if (item.itemId == 8849048 || item.itemId == 8849049) {
      // The cell is stored before the question is asked, because the question itself carries only
      // the item's name.
      Inventory().PendingUseSlotAlt = cell;
      AskNamed(70899, 1073118, item.itemId);
    }
    return;
  }
  if (!CanApplyBuffItem(cell)) return;
  // Remembers which cell the questions below are about. It is set before the level gates, so it
  // changes even when a gate then refuses the item.
  SystemMessageCell() = cell;
  struct Gate {
    int32_t id, level, text;
  };
  constexpr Gate kGates[] = {{8846412, 10, 1022097},
                             {8846413, 20, 1022004},
                             {8846414, 40, 1022200},
                             {8846415, 60, 1022008},
                             {8846416, 80, 1140278}};
  const int32_t level = state.Character().level;
  // The level must reach the gate: for 8846414, level 39 gets box 1022200 and level 40 goes on to
  // the question.
  for (const Gate& g : kGates)
    if (g.id == item.itemId && level < g.level) return Box(g.text);
  if ((item.itemId == 8846417 && level < 100) || (item.itemId == 8846418 && level < 110))
    return BoxFormatted(1140372, item.itemId == 8846417 ? 100 : 110);
  if (item.itemId == 8890150 || item.itemId == 8847020 || item.itemId == 8890653)
    return AskDaysLeft(item.itemId, cell);
  if (Inventory().RightClickPocket != -1) Question(37616, 1074100);
}

// The feature windows' cells that may show the bag record: an item shown there stays in the bag.
constexpr int32_t kShownInAWindowText = 1074335;
int32_t ShownInAFeatureCell(int32_t pocket, int32_t cell, bool& missing) {
  const TakenCells rows[] = {
      {kCaptionsDialogId,
       {500008, 500010, 500009, 500015, 500061},
       {kCaptionsCell1, kCaptionsCell2, kCaptionsCell3},
       kShownInAWindowText},
      {kCaptionsDialogId,
       {500014, 500021, 500018, 500022, 500019},
       {kCaptionsCell1},
       kShownInAWindowText},
      {kTorvaMixtureDialogId,
       {},
       {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell},
       kShownInAWindowText},
      {kSanginShoutDialogId, {}, {kSanginShoutItemCell}, kShownInAWindowText},
      {kCaptionsDialogId, {500013}, {kCaptionsCell4}, 1074406},
      {kCaptionsDialogId, {500012}, {kCaptionsCell3}, 1080051},
  };
  // A result other than 0 is the text of the notice to show. The missing flag is a separate
  // outcome that callers must test first, since they end the click on it without a notice.
  return TakenByAWindow(rows, pocket, cell, missing);
}

// A pet item shown in the first two cells of the item-process window.
int32_t PetShownInAFeatureCell(int32_t cell, bool& missing) {
  const TakenCells rows[] = {
      {kCaptionsDialogId,
       {500008, 500010, 500009, 500015, 500061},
       {kCaptionsCell1, kCaptionsCell2},
       kShownInAWindowText},
      {kCaptionsDialogId,
       {500014, 500021, 500018, 500022, 500019},
       {kCaptionsCell1},
       kShownInAWindowText},
  };
  return TakenByAWindow(rows, 5, cell, missing);
}

// A pocket-5 pet that the item-process window's first two cells hold for its pet modes stays
// there: the press names no cell.
bool PetTakenByProcessCells(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  const int32_t id = BagRecord(5, cell).itemId;
  int32_t notice = 0;
  // The first band lies inside the second, so it is tested first. With both modes active, pet
  // 9230500 gets 1113016; with only 500005 active it falls through to 1113054.
  if (In(id, 9230001, 9239998) && ModeActive(500006))
    notice = 1113016;
  else if (In(id, 9210001, 9299998) && ModeActive(500005))
    notice = 1113054;
  return notice != 0 && Visible(kCaptionsDialogId) && ProcessCellsHoldPet(list, cell, notice);
}

bool BagDoubleClick(CGUIInvenListBox& list) {
  if (list.dialog == nullptr || list.dialog->id == kAuctionSellDialogId) return false;
  const int32_t cell = list.pressedCell;
  const uint8_t tab = list.GetSelectedBagTab();
  // The extension is counted in rows, so 6 rows with an extension of 2 and 4 columns end the
  // usable cells at index 31.
  const int32_t extension = list.GetPocketExtension(tab);
  if (list.hoverCell < list.scrollBar.position ||
      list.hoverCell >= (list.rows + extension) * list.columns)
    return true;
  if (PetTakenByProcessCells(list)) return false;
  // Tabs 0 to 4 are pockets 1 to 5. Any other tab becomes -1, which matches no pocket below and
  // ends the click as unhandled.
  const int32_t pocket = tab < 5 ? tab + 1 : -1;
  // An item already on offer in the own shop or in a trade must stay where it is, so this is
  // tested before anything can move or use it.
  if ((ShopSettingUp() && ShopOfferHolds(pocket, cell, true)) ||
      (Visible(kTradeDialogId) && TradeOfferHolds(pocket, cell))) {
    ErrorSound();
    return Handled();
  }
  MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  // With the storage window open, a pocket-3 item is not asked about; the click ends before the
  // use questions.
  if (pocket == 3 && cell >= 0 && Visible(kStorageDialogId)) return true;
  if (pocket == 3 && cell >= 0) AskAboutDoubleClickedItem(*state, cell);
  // Only pockets 1, 2 and 5 go on to the equip checks; pocket 3 has had its question by now, and
  // pocket 4 has nothing to do here.
  if (pocket != 1 && pocket != 2 && pocket != 5) {
    if (pocket < 0 || cell < 0) return false;
    return Handled();
  }
  if (state->Trade().tradeByte != 0) return Handled();
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), static_cast<uint32_t>(pocket), 1))
    return true;
  bool missing = false;
  const int32_t shown = ShownInAFeatureCell(pocket, cell, missing);
  if (missing) return true;
  if (shown != 0) {
    Notice(shown, 255, 50, 50, 1600);
    return Handled();
  }
  const ItemData item = BagRecord(pocket, cell);
  // While item 8950601 is unlocked, a pocket-2 item of this band with full progress is not
  // equipped; the click ends with a green notice.
  if (pocket == 2 && state->HasUnlockedItem8950601() && In(item.itemId, 8510000, 8609999) &&
      ProgressComplete(item.Progress, MaxProgressOf(item.itemId))) {
    HeldItemRef.Clear();
    Notice(1074188, 50, 250, 50, 1000);
    return true;
  }
  EquipTarget to = EquipTargetOf(item.itemId);
  // A negative pocket means that the item cannot be worn, so the double click does nothing more.
  if (to.pocket < 0) return Handled();
  // In pet mode 1, pets are refused except those of the 9230000 band; theme 102 has the same
  // exception just below.
  if (PetMode == 1 && In(item.itemId, 9210000, 9299999) && !In(item.itemId, 9230000, 9239999))
    return Refuse(1020054);
  if (GetStageState().CurrentTheme == 102 && In(item.itemId, 9210000, 9299998) &&
      !In(item.itemId, 9230000, 9239999))
    return Refuse(1065028);
  if (static_cast<int8_t>(state->Trade().tradeMode) > 0 ||
      static_cast<int8_t>(state->Trade().tradeByte) > 0)
    return Refuse(1010062);
  if (const jObject_MyPlayer* player = Player(); player != nullptr && player->m_busy > 0)
    return Refuse(1090040);
  // Unlike the refusals above, this one keeps the held item, as does the pairing check that
  // follows.
  if (state->Pockets().moveBlock > 0) {
    Notice(1073083, 255, 50, 50, 1000);
    return false;
  }
  const auto& equipment = state->Pockets().equipment;
  // Slot 0 and slot 20 must suit each other, whichever of the two is being put on. The slot-20
  // item is passed first both times, and an empty partner slot skips the test.
  if ((In(item.itemId, 7410000, 7419999) && equipment[0].itemId > 0 &&
       !IsItemAllowedInSlot(item.itemId, equipment[0].itemId)) ||
      (OffHandPairedWeapon(item.itemId) && equipment[20].itemId > 0 &&
       !IsItemAllowedInSlot(equipment[20].itemId, item.itemId))) {
    Notice(1090090, 255, 50, 50, 1000);
    return false;
  }
  // This message serves only as input for CheckMoveRequirements; the move that is really sent is
  // built from the same four values in SendMove.
  const FieldMsg108 msg =
      BuildFieldMsg108(static_cast<uint8_t>(pocket), static_cast<uint8_t>(cell),
                       static_cast<uint8_t>(to.pocket), static_cast<uint8_t>(to.slot), 0);
  const bool allowed = state->CheckMoveRequirements(msg.data(), FieldMsg108::kSize);
  StaticContentState& pending = GetStaticContentState();
  // Slot 16 is not changed at once. The question differs by whether something is worn there
  // already, and the move waits in PendingEmblemEquip.
  if (to.pocket == 0 && to.slot == 16) {
    if (!allowed) {
      HeldItemRef.Clear();
      RedNotice(1074238, 1600);
      return false;
    }
    Question(38059, equipment[16].itemId > 0 ? 1073074 : 1072016);
    pending.PendingEmblemEquip = {pocket, cell, to.pocket, to.slot, 0};
    HeldItemRef.Clear();
    return false;
  }
  if (!allowed) {
    const bool ammo = In(item.itemId, 8520000, 8529999) || In(item.itemId, 8530011, 8530101);
    RedNotice(ammo ? 1074255 : 1074238, 1600);
    MoveSound();
    return Handled();
  }
  // Only pocket 0 has an occupant to look up; for another target an empty record stands in, so the
  // lock test then depends on the moved item alone.
  const ItemData occupant = to.pocket == 0 ? BagRecord(0, to.slot) : ItemData{};
  // A lock on either the item or the one it would replace stops the direct move, which is kept in
  // PendingLockedEquip instead.
  if (item.Locked != 0 || occupant.Locked != 0) {
    pending.PendingLockedEquip = {pocket, cell, to.pocket, to.slot, 0};
    Notice(1073012, 255, 100, 100, 1000);
    MoveSound();
    return Handled();
  }
  if (In(item.itemId, 9210000, 9299998) && to.pocket == 0) {
    if (const int32_t text = PetSlotWarRefusal(); text != 0) {
      Notice(text, 255, 0, 0, 1600);
      return false;
    }
    // Pets of this band need a first extra value above 0 in their pocket-5 cell; otherwise the
    // click ends without a notice.
    if (In(item.itemId, 9211000, 9211999) &&
        static_cast<int32_t>(state->Pockets().pocket5Extra[static_cast<size_t>(cell)][0]) <= 0)
      return Handled();
    if (to.slot == 10 && CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0))
      return true;
    // The window and match checks apply to slot 10 only; a slot-15 pet goes straight to the quiz
    // check.
    if (to.slot == 10) {
      const int32_t petShown = PetShownInAFeatureCell(cell, missing);
      if (missing) return true;
      if (petShown != 0) {
        Notice(petShown, 255, 50, 50, 1600);
        return Handled();
      }
      // No pet is called out during a match.
      if (GetFieldOwnStatePort().MatchState() == 1) {
        RedNotice(1030032, 1600);
        return Handled();
      }
    }
    if (const int32_t text = PetSlotQuizRefusal(item.itemId); text != 0) {
      RedNotice(text, 1600);
      return Handled();
    }
  }
  // The summoned pet must take this equipment (a refusal shows its own notice) and may not be
  // ridden while it changes.
  if (to.pocket == 88) {
    if (!CanEquipOnSummonedPet(item.itemId)) return false;
    if (g_pMyStage != nullptr && IsRidingPet(*g_pMyStage)) {
      Notice(1113078, 255, 255, 255, 1000);
      return false;
    }
  }
  return SendMove(pocket, cell, to);
}

constexpr int32_t kStorageWindowEntries = 80;
constexpr int32_t kTakeToInventoryText = 1016082;
constexpr int32_t kTakeStorageEntryQuestion = 37570;
constexpr int32_t kTakeGiftEntryQuestion = 37703;

// The storage window's first list: the question about taking the entry into the inventory.
bool StorageListDoubleClick(int32_t cell) {
  // Valid entries are 0 to 79. A cell outside them ends the click as handled, while an empty entry
  // leaves it unhandled.
  if (cell < 0 || cell >= kStorageWindowEntries) return true;
  const int32_t item = GetCashShopPort().CashStorageItemId(cell);
  if (item <= 0) return false;
  // The entry must be prepared before the question opens, because the question is given only its
  // own id and a text.
  PrepareStorageTake(cell, item);
  Question(kTakeStorageEntryQuestion, kTakeToInventoryText);
  return true;
}

// The second list, the gift box: the same question about a gift entry.
bool GiftListDoubleClick(int32_t cell) {
  if (GetAutoHuntPort().AutoHuntRunning()) return true;
  // The port is asked before the range is tested, so a cell it knows no gift for returns false,
  // while a known gift with an id of 0 or less returns true.
  const std::optional<int32_t> gift = GetCashShopPort().GiftItemId(cell);
  if (!gift) return false;
  if (cell < 0 || cell >= kStorageWindowEntries || *gift <= 0) return true;
  PrepareGiftTake(cell, *gift);
  Question(kTakeGiftEntryQuestion, kTakeToInventoryText);
  return true;
}

}  // namespace

bool OffHandPairedWeapon(int32_t id) {
  // Close to the slot-0 bands of EquipTargetOf but not the same: 7920000 to 7929999 is included
  // although it goes to slot 21, and 7991011 to 7992255 is left out. A new weapon band may have to
  // be added to both.
  return InAny(id, {{8010000, 8099998},
                    {9300000, 9399998},
                    {7930000, 7939998},
                    {7940000, 7949999},
                    {18010000, 18089999},
                    {17930000, 17949999},
                    {7910000, 7929999},
                    {17950000, 17959999}});
}

EquipTarget EquipTargetOf(int32_t id) {
  struct Row {
    Bands bands;
    int32_t slot;
  };
  const Row rows[] = {
      {{{7510000, 7519998}}, 13},
      {{{8100000, 8109999}}, 16},
      {{{9010000, 9109998}, {8610000, 8689998}}, 6},
      {{{8310000, 8409998}}, 3},
      {{{8710000, 8799998}}, 9},
      {{{9410000, 9509998}}, 12},
      {{{8210000, 8309998}}, 2},
      {{{8510000, 8609998}}, 5},
      {{{8410000, 8509998}}, 4},
      {{{8110000, 8209998}, {18110000, 18209999}}, 1},
      {{{9510000, 9609998}}, 11},
      {{{8010000, 8099998},
        {9300000, 9399998},
        {7930000, 7939998},
        {7940000, 7949999},
        {7991011, 7992255},
        {18010000, 18089999},
        {17930000, 17949999},
        {7910000, 7919999},
        {17950000, 17959999}},
       0},
      {{{7920000, 7929999}}, 21},
      {{{8000001, 8004999}}, 17},
      {{{8005000, 8009999}}, 24},
      {{{8699001, 8699999}}, 18},
      {{{7520000, 7529999}}, 19},
      {{{7200000, 7299999}}, 22},
      {{{7300001, 7399999}}, 14},
      {{{7410000, 7419999}}, 20},
  };
  // The first row with a matching band wins, and the rows are tried before the special cases
  // below.
  for (const Row& r : rows)
    if (InAny(id, r.bands)) return {0, r.slot};
  // These items have a place, pocket 15 slot 0, only while Msg980State is 2; otherwise they are
  // treated as not wearable.
  if (In(id, 7530001, 7530998))
    return GetStageState().Msg980State == 2 ? EquipTarget{15, 0} : EquipTarget{};
  // The two narrow bands lie inside the last one and must be tested before it. 9221000 goes to
  // pocket 88, 9231500 to slot 15, and 9230500, which is in neither, to slot 10.
  if (In(id, 9220011, 9229999)) return {88, 0};
  if (In(id, 9231011, 9239998)) return {0, 15};
  if (In(id, 9210000, 9299998)) return {0, 10};
  return {};
}

bool InvenListBoxDoubleClick(CGUIInvenListBox& list, int32_t x, int32_t y) {
  if (!PtInRect(list.hitArea, x, y)) return false;
  // This refusal and the next come before pressedCell is written, so a blocked double click leaves
  // the list's pressed cell as it was.
  if (GetFeatureWindowPort().RuntimeQuestActive()) {
    RedNotice(1010195, 1600);
    HeldItemRef.Clear();
    return false;
  }
  if (CurrentTheme() == 100 && CurrentStage() == 42) {
    RedNotice(1010195, 1000);
    HeldItemRef.Clear();
    return false;
  }
  // From here on the handlers read the cell from pressedCell, so it must be set before the checks
  // and the dispatch below.
  list.pressedCell = HitTestCell(list, x, y, false);
  const uint8_t tab = list.GetSelectedBagTab();
  // With one of these four item windows open, an item that IsItemUseRefused turns down goes no
  // further; this applies to the inventory window's five bag tabs only.
  if (list.dialog != nullptr && list.dialog->id == kInventoryDialogId && tab < 5 &&
      (Visible(kCaptionsDialogId) || Visible(kTorvaMixtureDialogId) ||
       Visible(kEquipRefineDialogId) || Visible(kUpgradeItemDialogId))) {
    const ItemData r = BagRecord(tab + 1, list.pressedCell);
    if (IsItemUseRefused(r.itemId, list.pressedCell, tab + 1)) return false;
  }
  if (list.id == kCashStorageGiftList) return GiftListDoubleClick(list.pressedCell);
  if (list.id == kCashStorageList) return StorageListDoubleClick(list.pressedCell);
  // Other lists take the double click as handled and do nothing; only the inventory grid reaches
  // the equip checks.
  if (list.id != kInventoryGrid) return true;
  return BagDoubleClick(list);
}

}  // namespace vaelmoor
