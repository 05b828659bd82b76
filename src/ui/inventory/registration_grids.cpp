/*
 * Answers button presses on three kinds of item list. A registration press reads the held item's
 * bag record, runs a chain of refusals, and only then stores the item's container and cell in the
 * shared register request and asks the question. The look change and beauty shop presses turn the
 * pressed row into an item id, write its name into the dialog, and dress a preview figure with one
 * part replaced. The beauty shop keeps its previewed and picked ids in the stage state, so one
 * press builds on earlier ones.
 */
#include "ui/inventory/registration_grids.h"

#include <array>
#include <vector>

#include "field/event_features_port.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/beauty_shop_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "objects/pet_mode_rules_port.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_look_preview.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// Both ends count as inside, so In(17, 16, 17) is true.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// The constant false lets a caller refuse and leave in one return statement; letGo decides whether
// the player still holds the item afterwards.
bool Refuse(int32_t text, bool letGo) {
  Box(text);
  if (letGo) HeldItemRef.Clear();
  return false;
}

// Unlike Refuse, this never touches the held item.
bool RedNotice(int32_t text) {
  Notice(text, 255, 0, 0, 1600);
  return false;
}

// The first list: the refusals in order, then the registration question.
bool AskRegistration() {
  // The record is looked up by the held container and cell, so the checks below judge what the bag
  // holds there rather than the id carried by the drag.
  const ItemDragRef held = HeldItemRef;
  const ItemData r = BagRecord(held.container, held.cell);
  const int32_t id = r.itemId;
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  PetModeRulesPort& maps = GetPetModeRulesPort();
  // The first matching refusal ends the chain, so the order decides which text the player sees
  // when several apply.
  if (r.Restriction == 1) return Refuse(1016096, true);
  if (theme == 23 && In(stage, 16, 17)) return RedNotice(1130103);
  if (theme == 35 && In(stage, 2, 3)) return RedNotice(1064041);
  if (maps.IsFactionZoneEventMap(0) || maps.IsFactionZoneEventMap(1)) return Refuse(1063034, false);
  if (IsChaosWarMap(theme, stage)) return Refuse(1065197, false);
  if (IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage))
    return Refuse(1065207, false);
  if (GuildWarState == 1 || GuildWarState == 2) return Refuse(1061050, false);
  if (GetStageState().GuildWarPhase >= 2) return Refuse(1060033, false);
  if (GetEventFeaturesPort().BattleMatchActive()) return Refuse(1065033, false);
  if (GetCashShopPort().ShopStateByte() == 2) return Refuse(1040007, false);
  if (PrivateShopState == 2) return Refuse(1040007, false);
  if (TradeRunning()) return Refuse(1130011, false);
  if (HeldSlotContent.id > 0) return Refuse(1090037, false);
  if (theme == 100 && stage == 42) return Refuse(1140171, false);
  if (theme == 102) return Refuse(1065043, false);
  const MyInfoState* state = OwnState();
  // The pet test applies to container 5 only and needs the own state; a first extra value above 0
  // counts as registered.
  const bool registeredPet = held.container == 5 && held.cell < kPocketSlots && state != nullptr &&
                             static_cast<int32_t>(state->Pockets().pocket5Extra[held.cell][0]) > 0;
  if (In(id, 9210000, 9210999) || In(id, 9212000, 9212999) || registeredPet)
    return Refuse(1113067, true);
  if (In(id, 9231011, 9239999)) return Refuse(1110019, true);
  if (id == 8960021 || id == 8996309) return Refuse(1131036, true);
  // An empty cell ends here without a message, before its id can reach the item database.
  if (id == -1 || id == 0) return false;
  // This shows the same text as the Restriction refusal above, but the item stays held.
  if (GetItemDatabase().CheckItemUse(id) == 0) return Refuse(1016096, false);
  // The request is filled before the question appears, because clearing the held item below drops
  // the only other note of which cell was meant.
  FieldMsg244& request = Inventory().RegisterRequest;
  request.SetContainer(static_cast<int16_t>(held.container))
      .SetCell(static_cast<int16_t>(held.cell));
  Question(37572, 1016078);
  HeldItemRef.Clear();
  return false;
}

}  // namespace

// The gift list reacts only while something is held: it undoes the press and lets the item go.
// Every other list id goes to the registration question.
bool RegistrationGridPress(CGUIInvenListBox& list) {
  if (list.id == kCashStorageGiftList) {
    if (HeldItemRef.itemId != -1 && HeldItemRef.itemId != 0) {
      list.pressedCell = -1;
      HeldItemRef.Clear();
      Box(1130055);
    }
    return false;
  }
  return AskRegistration();
}

// The pressed row indexes the candidate list directly. With three candidates, row 2 is the last
// valid one and row 3 resets the press to -1; a row below 0 leaves everything as it is.
bool ItemChoiceListPress(CGUIInvenListBox& list) {
  const std::vector<int32_t>& candidates = GetServiceReplyState().LookChangeCandidates;
  const int32_t cell = list.pressedCell;
  if (cell < 0) return false;
  if (static_cast<size_t>(cell) >= candidates.size()) {
    list.pressedCell = -1;
    return false;
  }
  const int32_t id = candidates[static_cast<size_t>(cell)];
  if (id <= 0) return false;
  if (CGUIDialog* window = FindDialog(kLookChangeDialogId))
    if (CGUIStatic* name = window->GetStatic(kLookChangeName)) {
      const char16_t* text = GetItemDatabase().GetItemName(id);
      name->SetTextNoResize(text != nullptr ? text : u"");
    }
  // Starting from the own look means that only the weapon pair or the dress pair differs on the
  // figure. An id in neither section has already had its name shown but changes no look.
  PlayerEquipIds look = OwnLookIds();
  if (GetItemDatabase().FindSection0(id) != nullptr) {
    look.weapon = id;
    look.weaponAccessory = 0;
  } else if (GetItemDatabase().FindSection1(id) != nullptr) {
    look.dress = id;
    look.dress2 = 0;
  } else {
    return false;
  }
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    ApplyMyPlayerEquipLook(*g_pMyStage, g_pMyStage->LocalPlayer, look);
  return false;
}

// A row counts only if it lies inside itemAreaB and its record has an id above 0; otherwise the
// press is dropped.
bool BeautyShopListPress(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  MyInfoState* state = OwnState();
  if (state == nullptr || cell < 0 ||
      static_cast<size_t>(cell) >= state->Pockets().itemAreaB.size() ||
      state->Pockets().itemAreaB[static_cast<size_t>(cell)].itemId <= 0) {
    list.pressedCell = -1;
    return false;
  }
  // This is a reference, so the ValueA write below changes the pocket's own record.
  ItemData& record = state->Pockets().itemAreaB[static_cast<size_t>(cell)];
  const int32_t id = record.itemId;
  if (CGUIDialog* shop = FindDialog(kBeautyShopDialogId)) {
    if (CGUIStatic* name = shop->GetStatic(kBeautyShopLookName)) {
      const char16_t* text = GetItemDatabase().GetItemName(id);
      name->SetTextNoResize(text != nullptr ? text : u"");
    }
    if (CGUIStatic* count = shop->GetStatic(kBeautyShopLookPrice))
      count->SetTextNoResize(FormatW(u"%d", static_cast<int32_t>(record.Count)).c_str());
  }
  record.ValueA = cell;
  StageState& s = GetStageState();
  std::array<int32_t, 11>& parts = s.BeautyPreviewParts;
  // Both helpers take positions counted from 1: put(5, id) writes parts[4].
  const auto own = [&](size_t position) { return s.BeautyPreviewLook[position - 1]; };
  const auto put = [&](size_t position, int32_t value) { parts[position - 1] = value; };
  // When set, the parts not being tried on become -1 instead of the figure's own.
  const bool bare = s.BeautyPreviewPartial != 0;
  if (GetItemDatabase().FindSectionBytes(10, id) != nullptr) {
    // Eyes previewed earlier win over the own part 5. They must be put back after the loop, which
    // overwrites every position.
    const int32_t eyes = s.PreviewSection9Id > 0 ? s.PreviewSection9Id : own(5);
    for (size_t k = 1; k <= parts.size(); ++k) put(k, bare ? -1 : own(k));
    put(5, eyes);
    put(7, id);
    if (!bare) put(8, -1), put(9, -1);
    s.PickedSection10Id = id;
    s.PreviewSection10Id = id;
    // Eyes carried over from an earlier preview become picked together with this hair.
    if (s.PreviewSection9Id > 0) s.PickedSection9Id = s.PreviewSection9Id;
  } else if (GetItemDatabase().FindSectionBytes(9, id) != nullptr) {
    // The mirror case keeps the previewed or own hair at position 7 and also empties position 6.
    const int32_t hair = s.PreviewSection10Id > 0 ? s.PreviewSection10Id : own(7);
    for (size_t k = 1; k <= parts.size(); ++k) put(k, bare ? -1 : own(k));
    put(5, id);
    put(6, -1);
    put(7, hair);
    if (!bare) put(8, -1), put(9, -1);
    s.PickedSection9Id = id;
    s.PreviewSection9Id = id;
    if (s.PreviewSection10Id > 0) s.PickedSection10Id = s.PreviewSection10Id;
  } else if (GetItemDatabase().FindSectionBytes(24, id) != nullptr) {
    // A skin changes the figure's body only; its worn parts stay.
    SetBeautyPreviewBody(id);
    return false;
  } else {
    return false;
  }
  // Only the hair and eyes branches get here, with all eleven parts already set.
  DressBeautyPreviewCharacter();
  return false;
}

}  // namespace vaelmoor
