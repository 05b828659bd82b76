#include "ui/events/refine_dialog_handlers.h"

#include <cstdint>

#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "objects/game_object.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_state.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

bool RefineSlotFilled(uint32_t id) {
  const CGUISlot* slot = GetItemWorkDialogs().EquipRefineDialog.GetSlot(id);
  return slot != nullptr && slot->ContentId > 0;
}

void HideRefineButton(uint32_t id) {
  if (CGUIButton* button = GetItemWorkDialogs().EquipRefineDialog.GetButton(id))
    button->visible = 0;
}

}  // namespace

void OnRefineStart(const CGUIControl* control) {
  if (control == nullptr || g_pMyInfoState == nullptr) return;
  EquipRefineState& refine = g_pMyInfoState->Display().equipRefine;
  if (refine.basic != 0 || refine.catalyst != 0) return;
  if (control->id != 71694 && control->id != 71698) return;
  if (!RefineSlotFilled(71689) || !RefineSlotFilled(71690)) return ShowTextBox(1083026);
  if (!RefineSlotFilled(71691)) return ShowTextBox(1083043);
  jObject* effect = nullptr;
  if (control->id == 71694) {
    if (!RefineSlotFilled(71692)) return ShowTextBox(1083044, 71697);
    refine.catalyst = 1;
    effect = g_StateState.pictures.refineCatalyst;
  } else {
    refine.basic = 1;
    effect = g_StateState.pictures.refineBasic;
  }
  if (effect != nullptr) {
    effect->SetFrame(0);
    effect->SetMotion(0);
  }
  for (uint32_t id : {71694u, 71695u, 71696u}) HideRefineButton(id);
  refine.running = 1;
}

}  // namespace vaelmoor
