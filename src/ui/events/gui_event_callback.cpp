#include "ui/events/gui_event_callback.h"

#include "device/auto_hunt_port.h"
#include "device/sound_front_ends.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kInfoSelectDialog = 21000;

void PlayClickSound(const CGUIControl& control) {
  if (control.dialog != nullptr && control.dialog->id == kInfoSelectDialog) {
    PlaySound2D(406, "sound/Ui_Effect/UI_infoselect.wav", 0, 0);
    return;
  }
  // The monster dictionary's buttons play their own sounds.
  switch (control.id) {
    case 29106:
    case 50211:
    case 50212:
    case 50213:
      return;
    default:
      PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
  }
}

}  // namespace

void OnComboChanged(uint32_t controlId) {
  GuiEvent event{kGuiEventComboSelection, controlId, nullptr};
  if (GuiEventHandler* handler = GetGuiEventTable().comboChanges.Find(controlId))
    handler->OnGuiEvent(event);
}

void RemapHoverControlId(uint32_t& controlId) {
  if (controlId < 11062 || controlId > 11065) return;
  const UiState& ui = GetUiState();
  const size_t place = controlId - 11062;
  const uint32_t target = ui.ConvenientFunctionPage[place].ControlId();
  if (ui.ConvenientFunctionEnabled[place] != 0)
    controlId = target;
  else if (target != 0)
    controlId += 4;
}

bool IsAutoHuntAllowedControl(uint32_t controlId) {
  switch (controlId) {
    case 1:
    case 17014:
    case 17015:
    case 17023:
    case 18054:
    case 29518:
    case 31002:
    case 31003:
    case 37036:
    case 73002:
      return true;
    default:
      return (controlId >= 30083 && controlId <= 30110) ||
             (controlId >= 30112 && controlId <= 30119);
  }
}

uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  // A control a case removes is deleted after this call, not under it.
  GuiHandlerScope scope;
  if (control != nullptr && eventCode == kGuiEventClicked) PlayClickSound(*control);
  if (control != nullptr && eventCode == kGuiEventComboSelection) OnComboChanged(controlId);
  GuiEvent event{eventCode, controlId, control};
  RemapHoverControlId(event.id);
  if (GetAutoHuntPort().AutoHuntRunning() && !IsAutoHuntAllowedControl(event.id)) return 0;
  if (GuiEventHandler* handler = GetGuiEventTable().CaseOf(event.id)) {
    if (!handler->OnGuiEvent(event)) return 0;
  }
  // The remembered control may have been taken out of its dialog by the case.
  CGUIControl* remembered = event.control;
  if (remembered != nullptr && remembered->dialog != nullptr && remembered->dialog->visible &&
      remembered->dialog->HasControl(remembered))
    remembered->dialog->Refresh();
  return 0;
}

}  // namespace vaelmoor
