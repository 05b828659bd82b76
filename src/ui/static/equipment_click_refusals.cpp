/*
 * Decides whether a click on an equipment slot must be refused, and how the click then ends. Each
 * public function runs its checks from top to bottom and returns at the first that refuses, so the
 * order settles which notice the user sees; an empty optional lets the click go on. The checks
 * read shared state, above all HeldItemRef for the item on the mouse, the stage state and the
 * caption entries. The helpers look items up by pocket and cell, and Notice joins the message to
 * the outcome.
 */
#include "ui/static/equipment_click_refusals.h"

#include <initializer_list>

#include "field/field_own_state_port.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gamedata/item_gates.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "objects/my_player_object.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_riding_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "state/ride_map_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/static/static_drawing.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Both ends belong to the range.
bool In(int32_t id, int32_t lo, int32_t hi) {
  return id >= lo && id <= hi;
}

// Adds the notice line and hands the outcome back, so a check can do both in one return. A caller
// that ignores the result only informs the user.
EquipRefusal Notice(int32_t text, uint8_t r, uint8_t g, uint8_t b, int32_t life,
                    EquipRefusal outcome) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, life);
  return outcome;
}

// An inactive entry does not end the search; a later active one with the same id still counts.
bool CaptionActive(uint32_t id) {
  for (const CaptionEntry& e : CaptionEntryList)
    if (e.id == id && e.active != 0) return true;
  return false;
}

bool AnyCaptionActive(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (CaptionActive(id)) return true;
  return false;
}

// Whether an item slot of the dialog shows the held item (its pocket and slot).
bool SlotHoldsHeld(const CGUIDialog& dialog, uint32_t slotId) {
  const auto* slot = dynamic_cast<const CGUISlot*>(dialog.GetControlById(slotId));
  return slot != nullptr && slot->SourceList == HeldItemRef.container &&
         slot->SourceIndex == HeldItemRef.cell;
}

bool AnySlotHoldsHeld(const CGUIDialog& dialog, std::initializer_list<uint32_t> slots) {
  for (uint32_t id : slots)
    if (SlotHoldsHeld(dialog, id)) return true;
  return false;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

bool OnStage(int32_t theme, int32_t stage) {
  const StageState& s = GetStageState();
  return s.CurrentTheme == theme && s.CurrentStage == stage;
}

// States 0 and 10 count as not running; other values count as running.
bool QuizRunning(int32_t state) {
  return state != 0 && state != 10;
}

// The war and event-map refusals slots 10 and 15 share; the held item stays.
std::optional<EquipRefusal> RefuseOnWarMaps(int32_t warLife) {
  const StageState& stage = GetStageState();
  if (GetFeatureWindowPort().IsTraGrMap())
    return Notice(1065264, 255, 0, 0, 1600, EquipRefusal::kKeep);
  if (GetRideMapPort().ChaosWarState() == 1 && GetRideMapPort().IsChaosWarMap())
    return Notice(1065196, 255, 0, 0, warLife, EquipRefusal::kKeep);
  if (GetFeatureWindowPort().ChaosServerWarState() == 1 &&
      IsChaosServerWarStage(stage.CurrentTheme, stage.CurrentStage))
    return Notice(1065206, 255, 0, 0, warLife, EquipRefusal::kKeep);
  return std::nullopt;
}

// A caption use of the records that has the held item in its first two slots.
bool CaptionUsesHeld(std::initializer_list<uint32_t> records) {
  const CGUIDialog* caption = ShownDialog(kCaptionsDialogId);
  return caption != nullptr && AnyCaptionActive(records) &&
         AnySlotHoldsHeld(*caption, {kCaptionsCell1, kCaptionsCell2});
}

// A fully charged charge item of pocket 2 stays off the slots while the automatic
// replacement item is unlocked.
bool FullChargeItemHeld(const MyInfoState& s) {
  if (!s.HasUnlockedItem8950601() || HeldItemRef.container != 2) return false;
  const ItemData* item = s.ItemAt(2, HeldItemRef.cell);
  return item != nullptr && In(item->itemId, 8510000, 8609999) && ChargePercent(*item) >= 100;
}

}  // namespace

// These refusals all end in kStop. Only the last one looks at the held item; the others depend on
// the state around the click.
std::optional<EquipRefusal> RefuseBeforePickUp(const MyInfoState& s) {
  const StageState& stage = GetStageState();
  if (GetFeatureWindowPort().RuntimeQuestActive())
    return Notice(1010195, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (ShownDialog(kAllStateDownDialogId) != nullptr)
    return Notice(1131010, 255, 0, 0, 1000, EquipRefusal::kStop);
  if (stage.CurrentTheme == 100 && stage.CurrentStage == 42)
    return Notice(1010195, 255, 50, 50, 1000, EquipRefusal::kStop);
  if (const jObject_MyPlayer* player = LocalPlayer();
      player != nullptr && player->GetStatusValue() > 0)
    return Notice(1022017, 255, 50, 50, 1000, EquipRefusal::kStop);
  // The caption records matter here only while their window is shown. If several are active, the
  // first match picks the text: 500040 wins over 500052, and 500052 over 500043.
  if (ShownDialog(kCaptionsDialogId) != nullptr) {
    if (CaptionActive(500040)) return Notice(1074244, 255, 50, 50, 1000, EquipRefusal::kStop);
    if (AnyCaptionActive({500052, 500053, 500054, 500055, 500056}))
      return Notice(1074403, 255, 50, 50, 1000, EquipRefusal::kStop);
    if (CaptionActive(500043)) return Notice(1080077, 255, 50, 50, 1000, EquipRefusal::kStop);
  }
  if (FullChargeItemHeld(s)) return Notice(1074188, 50, 250, 50, 1000, EquipRefusal::kStop);
  return std::nullopt;
}

// The pet range has a gap: 9225000 is a pet here, 9235000 is not, and neither is 9299999. The pet
// checks drop the item, as does the busy check, which applies to any item; the move lock leaves it
// on the mouse.
std::optional<EquipRefusal> RefuseAccepted(const MyInfoState& s, int32_t held) {
  const bool pet = In(held, 9210000, 9299998) && !In(held, 9230000, 9239999);
  // The pet mode message 645 sets: 1 while the summoned pet may not act.
  if (pet && PetMode == 1) return Notice(1020054, 255, 50, 50, 2000, EquipRefusal::kDrop);
  if (pet && GetStageState().CurrentTheme == 102)
    return Notice(1065028, 255, 50, 50, 2000, EquipRefusal::kDrop);
  if (const jObject_MyPlayer* player = LocalPlayer(); player != nullptr && player->m_busy > 0)
    return Notice(1090040, 255, 50, 50, 2000, EquipRefusal::kDrop);
  if (s.Pockets().moveBlock > 0) return Notice(1073083, 255, 50, 50, 1000, EquipRefusal::kKeep);
  return std::nullopt;
}

// The war checks come first, so their kKeep wins over the kStop of the quiz and match checks.
std::optional<EquipRefusal> RefuseForSlot10(const MyInfoState& s, int32_t held) {
  if (auto refused = RefuseOnWarMaps(1000)) return refused;
  if (CaptionUsesHeld({500005, 500044, 500057}))
    return Notice(1074335, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (GetFieldOwnStatePort().MatchState() == 1)
    return Notice(1030032, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (QuizRunning(GetOxQuizPort().OxQuizState()) && OnStage(100, 40))
    return Notice(1140207, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (GetSceneEventStatePort().KbQuizMap())
    return Notice(1032255, 255, 50, 50, 1600, EquipRefusal::kStop);
  // A pet item without its pocket entry cannot be summoned.
  if (In(held, 9211000, 9211999)) {
    const size_t cell = HeldItemRef.cell;
    const auto& entries = s.Pockets().pocket5Extra;
    // The held cell indexes the extra entries, and the bound is tested before the read. This drop
    // gives no notice.
    if (cell >= entries.size() || static_cast<int32_t>(entries[cell][0]) <= 0)
      return EquipRefusal::kDrop;
  }
  // A pet already in slot 10: the fishing or mining work only says so; riding keeps the item.
  if (s.Pockets().equipment[10].itemId > 0) {
    // The outcome is ignored on purpose of the flow: the click continues to the end of the
    // function. While this branch is taken, the riding check is skipped.
    if (GetStageState().FishingStateB > 0)
      Notice(1120049, 255, 0, 0, 1000, EquipRefusal::kKeep);
    else if (g_pMyStage != nullptr && IsRidingPet(*g_pMyStage))
      return Notice(1113078, 255, 255, 255, 1000, EquipRefusal::kKeep);
  }
  return std::nullopt;
}

std::optional<EquipRefusal> RefuseForSlot15() {
  if (auto refused = RefuseOnWarMaps(1600)) return refused;
  if (CaptionUsesHeld({500006})) return Notice(1074335, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (GetFieldOwnStatePort().MatchState() == 1)
    return Notice(1030032, 255, 50, 50, 1600, EquipRefusal::kStop);
  if (QuizRunning(GetOxQuizPort().OxQuizState()) && OnStage(100, 40))
    return Notice(1074405, 255, 50, 50, 1600, EquipRefusal::kStop);
  // Slot 15 is refused only while the keyboard quiz runs on its map; slot 10 is refused on that
  // map whatever the quiz state.
  if (QuizRunning(GetKbQuizPort().KeyboardBattleState()) && GetSceneEventStatePort().KbQuizMap())
    return Notice(1032254, 255, 50, 50, 1600, EquipRefusal::kStop);
  return std::nullopt;
}

// The slot check in the middle may itself tell the user and drop the item, so it stands after the
// trade check and ends the function when it hits.
std::optional<EquipRefusal> RefuseBeforeSend() {
  const MyInfoState* s = OwnState();
  // The casts read the low byte as signed: 1 to 127 count as a trade, while 0 and 128 to 255 do
  // not.
  if (s != nullptr && (static_cast<int8_t>(s->Trade().tradeMode) > 0 ||
                       static_cast<int8_t>(s->Trade().tradeByte) > 0))
    return Notice(1010062, 255, 50, 50, 2000, EquipRefusal::kDrop);
  // Shown in another window's slot: that check tells the user and drops the item itself.
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(-2), static_cast<uint32_t>(-1), 0))
    return EquipRefusal::kConsume;
  if (const CGUIDialog* caption = ShownDialog(kCaptionsDialogId)) {
    struct Use {
      std::initializer_list<uint32_t> records;
      std::initializer_list<uint32_t> slots;
      int32_t text;
    };
    // Rows are tried in order and may share records. With 500009 active and the item in cell 1,
    // the first row looks only at cell 3 and passes, then the second row finds it.
    const Use uses[] = {
        {{500008, 500009, 500011, 500012, 500061}, {kCaptionsCell3}, 1074335},
        {{500009, 500061}, {kCaptionsCell1, kCaptionsCell3}, 1074335},
        {{500014, 500021, 500018, 500022, 500019}, {kCaptionsCell1}, 1074335},
        {{500044, 500057, 500007}, {kCaptionsCell1, kCaptionsCell2}, 1074335},
        {{500015}, {kCaptionsCell1, kCaptionsCell3}, 1074335},
        {{500013}, {kCaptionsCell4}, 1074406},
    };
    for (const Use& use : uses) {
      if (!AnyCaptionActive(use.records)) continue;
      for (uint32_t slot : use.slots) {
        // A caption slot that cannot be found ends the click, consumed for record 500007's.
        if (dynamic_cast<const CGUISlot*>(caption->GetControlById(slot)) == nullptr) {
          // The fourth row is recognised by its first record, 500044, so that record must stay in
          // front. When a cell of that row is missing, an active 500007 gives kConsume, and 500044
          // alone gives kKeep. Neither adds a notice.
          const bool record7 = *use.records.begin() == 500044 && CaptionActive(500007);
          return record7 ? EquipRefusal::kConsume : EquipRefusal::kKeep;
        }
        if (SlotHoldsHeld(*caption, slot))
          return Notice(use.text, 255, 50, 50, 1600, EquipRefusal::kStop);
      }
    }
  }
  // Each of the three windows is optional, and one that is not shown is passed over. They share
  // one notice and outcome, so their order does not matter.
  const CGUIDialog* d70409 = ShownDialog(kEnchantRepairDialogId);
  const CGUIDialog* d70385 = ShownDialog(kTorvaMixtureDialogId);
  const CGUIDialog* d24305 = ShownDialog(kSanginShoutDialogId);
  if ((d70409 != nullptr && SlotHoldsHeld(*d70409, kEnchantRepairCell)) ||
      (d70385 != nullptr &&
       AnySlotHoldsHeld(*d70385, {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell})) ||
      (d24305 != nullptr && SlotHoldsHeld(*d24305, kSanginShoutItemCell)))
    return Notice(1074335, 255, 50, 50, 1600, EquipRefusal::kStop);
  return std::nullopt;
}

}  // namespace vaelmoor
