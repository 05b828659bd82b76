/*
 * Gives the start rules their common ground: reading the window's slots and buttons, showing
 * notices and questions, querying the own state and marking a work as started. A rule typically
 * takes a slot snapshot, checks it against the inventory record behind it, and then asks, sends or
 * starts a work. The mode-to-family table at the end decides which group of rules a mode belongs
 * to. Most queries answer with zero or false while there is no own state, so rules can call them
 * without testing for it first.
 */
#include "ui/events/captions_start_rules.h"

#include <algorithm>

#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "state/inventory_pocket_queries.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_limits.h"
#include "state/own_pockets.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {

ItemData CaptionsSlot::Record() const {
  // An index outside pockets 0 to 5 or cells 0 to 71 leaves the record value-initialized, so an
  // unplaced slot can be asked for its record.
  ItemData out{};
  if (g_pMyInfoState != nullptr && pocket >= 0 && pocket <= 5 && index >= 0 && index <= 71)
    g_pMyInfoState->GetItemRecord(out, pocket, index);
  return out;
}

CaptionsSlot CaptionsSlotAt(int32_t n) {
  // Slots count from 1, as n is added to the dialog id. The result is a snapshot: a later change
  // of the control does not show in it, and a missing control leaves the defaults.
  CaptionsSlot s;
  s.control = CaptionsDialog().GetSlot(kCaptionsDialogId + static_cast<uint32_t>(n));
  if (s.control != nullptr) {
    s.item = s.control->ContentId;
    s.pocket = s.control->SourceList;
    s.index = s.control->SourceIndex;
  }
  return s;
}

CGUIButton* CaptionsButton(uint32_t id) {
  return CaptionsDialog().GetButton(id);
}

// The cancel button is required only when asked for, as some modes do not show it.
bool HasCaptionsButtons(bool cancel) {
  return CaptionsButton(kCaptionsStartButton) != nullptr &&
         CaptionsButton(kCaptionsCloseButton) != nullptr &&
         (!cancel || CaptionsButton(kCaptionsCancelButton) != nullptr);
}

void HideCaptionsButtons(bool cancel) {
  for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton}) {
    if (id == kCaptionsCancelButton && !cancel) continue;
    // Each button is looked up again and may be absent, so hiding works without a prior
    // HasCaptionsButtons.
    if (CGUIButton* b = CaptionsButton(id)) b->visible = 0;
  }
}

void CaptionsRedLine(int32_t textId) {
  AddTextNotice(textId, 255, 50, 50, 2000);
}
void CaptionsYellowLine(int32_t textId) {
  AddTextNotice(textId, 255, 255, 0, 1600);
}
void CaptionsPlainBox(int32_t textId) {
  ShowTextBox(textId);
}
void CaptionsQuestion(int32_t textId, int32_t kind) {
  ShowTextBox(textId, kind);
}

// The common work is the own state's multi-mode request: its mode is the step code.
void StartCommonItemWork(int32_t step) {
  // A call while a work runs would restart it with the new step, so callers test
  // CommonItemWorkRuns first.
  if (g_pMyInfoState == nullptr) return;
  ItemServiceState& work = g_pMyInfoState->Display().service;
  work.serviceRequestActive = 1;
  work.serviceFrame = 0;
  work.serviceMode = step;
  SetItemWorkInProgress();
}

void StartModeWork(uint32_t modeId) {
  ModeWorkView work = ModeWork(modeId);
  work.running = 1;
  work.ticks = 0;
  SetItemWorkInProgress();
}

bool CommonItemWorkRuns() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceRequestActive != 0;
}

int64_t CaptionsMoney() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

int32_t CaptionsLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

int32_t CaptionsUsedItem() {
  return PendingItemRef.itemId;
}

// Pockets count from 1, so pocket 3 reads pockets[2]. With orBelow a cell holding -1 is free too;
// without it only 0 is. The clamp keeps the slot count within the array.
bool PocketHasEmptySlot(int32_t pocket, bool orBelow) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  const auto& cells = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)];
  const auto count = static_cast<size_t>(std::clamp(GetPocketSlotCount(pocket), 0, kPocketSlots));
  for (size_t k = 0; k < count; ++k)
    if (orBelow ? cells[k].itemId <= 0 : cells[k].itemId == 0) return true;
  return false;
}

// All 72 cells are read whatever the pocket's slot count. The match is exact, so an id of 0 would
// find an empty cell.
bool PocketHoldsItem(int32_t pocket, int32_t itemId) {
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  for (int32_t k = 0; k < 72; ++k) {
    g_pMyInfoState->GetItemRecord(record, pocket, k);
    if (record.itemId == itemId) return true;
  }
  return false;
}

// A mode not listed runs as common work, so a new mode with its own rule needs an entry here as
// well as in its family's Run function.
CaptionsRuleFamily CaptionsRuleFamilyOf(uint32_t modeId) {
  switch (modeId) {
    case 500001:
    case 500014:
    case 500015:
    case 500016:
    case 500021:
    case 500022:
    case 500030:
    case 500043:
    case 500044:
    case 500057:
    case 500064:
    case 500065:
    case 500078:
    case 500087:
      return CaptionsRuleFamily::kChecked;
    case 500007:
    case 500008:
    case 500009:
    case 500010:
    case 500011:
    case 500027:
    case 500061:
      return CaptionsRuleFamily::kUpgrade;
    case 500003:
    case 500005:
    case 500006:
    case 500012:
    case 500013:
    case 500025:
    case 500031:
    case 500032:
    case 500033:
    case 500034:
    case 500040:
    case 500051:
    case 500060:
    case 500062:
      return CaptionsRuleFamily::kRequest;
    default:
      return CaptionsRuleFamily::kCommonWork;
  }
}

}  // namespace vaelmoor
