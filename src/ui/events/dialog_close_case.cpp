#include "ui/events/dialog_close_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

bool DialogCloseCase::OnGuiEvent(GuiEvent& event) {
  CGUIControl* control = event.control;
  if (control == nullptr || control->dialog == nullptr) return true;
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  CGUIDialog* dialog = control->dialog;
  dialog->SetVisible(0);
  dialog->RemoveNonFixedControls();
  event.control = nullptr;
  return true;
}

}  // namespace vaelmoor
