/*
 * Opens the equipment refine dialog, empties its cells and starts its effect. The flags in the own
 * display state's equipRefine tie the steps together: a start sets basic or catalyst and then
 * running, and a further start is refused while basic or catalyst is set. A start without a
 * catalyst passes through OnRefineStart twice, first from the start button, which only asks, then
 * from 71698, which takes the basic path.
 */
#include "ui/events/refine_dialog_handlers.h"

#include <cstdint>

#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "objects/game_object.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {
namespace {

// A missing slot counts as empty, and so does a content id of 0 or below, such as the -1 that
// OnRefineClearButton writes.
bool RefineSlotFilled(uint32_t id) {
  const CGUISlot* slot = GetItemWorkDialogs().EquipRefineDialog.GetSlot(id);
  return slot != nullptr && slot->ContentId > 0;
}

void HideRefineButton(uint32_t id) {
  if (CGUIButton* button = GetItemWorkDialogs().EquipRefineDialog.GetButton(id))
    button->visible = 0;
}

void OpenRefineDialog() {
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  // A dialog already open keeps its help text and focus as they are.
  if (refine.visible != 0) return;
  refine.SetVisible(1);
  if (CGUIStatic* help = refine.GetStatic(kEquipRefineHelp)) {
    help->SetTextNoResize(StringText(1083041));
    help->visible = 1;
  }
  refine.focus = 1;
}

// The control's own dialog closes; from the bag only its side strip folds.
void LeaveCallingDialog(const CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog* from = control->dialog;
  if (from == &GetInventoryDialogs().InventoryDialog) {
    ResetInventorySideStrip();
    return;
  }
  CGUIDialog::ClearFocus();
  // The handlers take a const control, so the hover mark needs the cast. It is cleared before the
  // dialog hides, or the button would still be marked when the dialog shows again.
  const_cast<CGUIControl*>(control)->mouseOver = 0;
  from->SetVisible(0);
}

}  // namespace

void OnRefineOpenButton(const CGUIControl* control) {
  if (control != nullptr && control->dialog == &GetInventoryDialogs().InventoryDialog)
    ResetInventorySideStrip();
  OpenRefineDialog();
}

void OnNpcRefineButton(const CGUIControl* control) {
  // With the refine dialog already open the bag is not brought up again, but the calling dialog is
  // still left.
  if (GetItemWorkDialogs().EquipRefineDialog.visible == 0) {
    OpenRefineDialog();
    ShowBagForNpcWindow();
  }
  LeaveCallingDialog(control);
}

void OnRefineClearButton() {
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  // The loop counts through the ids, so the cells from the equipment to the result must keep
  // consecutive ids.
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    if (CGUISlot* slot = refine.GetSlot(id)) slot->SetContent(-1, -1, -1);
  // The next first cell decides again whether a weapon or an armour piece is refined.
  if (g_pMyInfoState != nullptr) {
    EquipRefineState& modes = g_pMyInfoState->Display().equipRefine;
    modes.weaponMode = 0;
    modes.armourMode = 0;
  }
}

void OnRefineStart(const CGUIControl* control) {
  if (control == nullptr || g_pMyInfoState == nullptr) return;
  EquipRefineState& refine = g_pMyInfoState->Display().equipRefine;
  if (refine.basic != 0 || refine.catalyst != 0) return;
  if (control->id != kEquipRefineStartButton && control->id != 71698) return;
  // The checks come before any flag is set, so a refused start changes nothing and can be
  // repeated.
  if (!RefineSlotFilled(kEquipRefineEquipmentCell) ||
      !RefineSlotFilled(kEquipRefineSecondEquipmentCell))
    return ShowTextBox(1083026);
  if (!RefineSlotFilled(kEquipRefineMaterialCell)) return ShowTextBox(1083043);
  jObject* effect = nullptr;
  if (control->id == kEquipRefineStartButton) {
    // An empty catalyst cell ends the first pass with a question. Its yes returns with id 71698
    // and skips this check.
    if (!RefineSlotFilled(kEquipRefineCatalystCell)) return ShowTextBox(1083044, 71697);
    refine.catalyst = 1;
    effect = g_StateState.pictures.refineCatalyst;
  } else {
    refine.basic = 1;
    effect = g_StateState.pictures.refineBasic;
  }
  // Both effects are reused, so each run is set back to its first frame. A missing picture does
  // not stop the start.
  if (effect != nullptr) {
    effect->SetFrame(0);
    effect->SetMotion(0);
  }
  for (uint32_t id : {kEquipRefineStartButton, kEquipRefineClearButton, kEquipRefineCloseButton})
    HideRefineButton(id);
  refine.running = 1;
}

}  // namespace vaelmoor
