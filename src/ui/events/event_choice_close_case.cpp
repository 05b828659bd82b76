#include "ui/events/event_choice_close_case.h"

#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/event_notice_dialogs.h"

namespace vaelmoor {

bool EventChoiceCloseCase::OnGuiEvent(GuiEvent& event) {
  EventNoticeDialogs& dialogs = GetEventNoticeDialogs();
  CGUIDialog& d = event.id == kEventChoiceCancelButton ? dialogs.EventChoiceDialog
                                                       : dialogs.EventChoiceSecondDialog;
  if (d.visible == 0) return true;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
  // The pressed button is gone from the window: nothing is left to refresh.
  event.control = nullptr;
  return true;
}

}  // namespace vaelmoor
