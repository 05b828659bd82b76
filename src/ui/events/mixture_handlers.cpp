/*
 * Runs the controls of the mixture window on one shared state object. Starting validates the three
 * source slots and sets the running flag with the progress at 0; it sends nothing itself. While
 * the flag is set, the start, clear, close and mode handlers return without changing anything, and
 * ResetMixtureState is what lowers it here.
 */
#include "ui/events/mixture_handlers.h"

#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kMixtureWindow = kTorvaMixtureDialogId;

MixtureState& MixtureStateObject() {
  // Built on the first call and kept until the program ends, so all callers of GetMixtureState
  // work on the same object.
  static MixtureState state;
  return state;
}

void EmptyMixtureSlots(uint32_t last) {
  CGUIDialog* d = FindDialog(kMixtureWindow);
  if (d == nullptr) return;
  // The last id is included and the ids have to be consecutive: with the source cells 70393 to
  // 70395, passing 70395 empties all three.
  for (uint32_t id = kTorvaMixtureFirstCell; id <= last; ++id)
    if (CGUISlot* slot = d->GetSlot(id)) slot->SetContent(-1, -1, -1);
}

void ResetMixtureEffects() {
  for (jObject& effect : GetMixtureState().MixtureEffects) effect.Reset();
}

// The chosen mode's box is checked and the other unchecked, each only when it exists.
void ChooseMixtureMode(uint32_t own, uint32_t other, int32_t mode) {
  if (GetMixtureState().MixtureRunning != 0) return;
  CGUIDialog* d = FindDialog(kMixtureWindow);
  if (d == nullptr) return;
  if (CGUICheckBox* box = d->GetCheckBox(other)) box->SetCheckedInternal(0, 0);
  if (CGUICheckBox* box = d->GetCheckBox(own)) box->SetCheckedInternal(1, 0);
  // Reached even when one of the boxes is missing, but not without the window.
  GetMixtureState().MixtureMode = mode;
}

// The slot holds one of the pockets with a cell inside that pocket's usable cells.
bool MixtureSourceValid(const CGUIDialog& d, uint32_t slotId, int32_t lowPocket,
                        int32_t highPocket) {
  const CGUISlot* slot = d.GetSlot(slotId);
  if (slot == nullptr) return false;
  const int32_t pocket = slot->SourceList;
  const int32_t cell = slot->SourceIndex;
  // With both bounds at 3 only pocket 3 passes. The slot count is asked for after this test, so
  // only for a pocket in range; a count of 24 then admits cells 0 to 23.
  if (pocket < lowPocket || pocket > highPocket) return false;
  return cell >= 0 && cell < GetPocketSlotCount(pocket);
}

}  // namespace

void OnMixtureStartButton() {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && player->GetActState() > 0) {
    AddTextNotice(1010179, 255, 50, 50, 1600);
    return;
  }
  MixtureState& st = GetMixtureState();
  if (st.MixtureRunning != 0) return;
  const CGUIDialog* d = FindDialog(kMixtureWindow);
  if (d == nullptr) return;
  if (!MixtureSourceValid(*d, kTorvaMixtureFirstCell, 1, 2) ||
      !MixtureSourceValid(*d, kTorvaMixtureAdditiveCell, 3, 3) ||
      !MixtureSourceValid(*d, kTorvaMixtureSecondCell, 1, 3))
    return;
  st.MixtureRunning = 1;
  st.MixtureProgress = 0;
}

MixtureState& GetMixtureState() {
  return MixtureStateObject();
}

void ResetMixtureState() {
  // Works even while a mixing runs, and touches the state alone: the window's slots and check
  // boxes are not changed here.
  MixtureState& st = MixtureStateObject();
  st.MixtureRunning = 0;
  st.MixtureProgress = 0;
  ResetMixtureEffects();
  st.MixtureMarkedCell = -1;
  st.MixtureMode = 0;
  st.MixtureResultSet = 0;
  st.MixtureResultItem = 0;
  st.MixtureResultPocket = 0;
  st.MixtureResultIndex = 0;
}

void OnMixtureClearButton() {
  if (GetMixtureState().MixtureRunning != 0) return;
  // Ends at the second source cell, whereas closing the window goes on to the result cell.
  EmptyMixtureSlots(kTorvaMixtureSecondCell);
  ResetMixtureEffects();
}

void OnMixtureCloseButton(CGUIControl* control) {
  MixtureState& st = GetMixtureState();
  if (st.MixtureRunning != 0) return;
  EmptyMixtureSlots(kTorvaMixtureResultCell);
  CGUIDialog::ClearFocus();
  // A null control hides no window, yet the slots, the mark and the effects are still reset.
  if (control != nullptr) {
    control->mouseOver = 0;
    if (control->dialog != nullptr) control->dialog->SetVisible(0);
  }
  st.MixtureMarkedCell = -1;
  ResetMixtureEffects();
}

void OnMixtureModeA() {
  ChooseMixtureMode(kTorvaMixtureMode0Check, kTorvaMixtureMode1Check, 0);
}

void OnMixtureModeB() {
  ChooseMixtureMode(kTorvaMixtureMode1Check, kTorvaMixtureMode0Check, 1);
}

}  // namespace vaelmoor
