/*
 * Answers the parcel confirmation. OK sends the selected parcel's index if there is one, every
 * other id counts as a decline, and both paths end in CloseParcelConfirmation.
 */
#include "ui/events/parcel_confirm_case.h"

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

void CloseParcelConfirmation(CGUIControl* control) {
  // The window is found through the clicked control and not by its id, so an event without a
  // control or an owning dialog closes nothing.
  CGUIDialog* confirm = control != nullptr ? control->dialog : nullptr;
  if (confirm == nullptr) return;
  confirm->focus = 0;
  confirm->SetVisible(0);
  confirm->Refresh();
}

void OnParcelAccept(CGUIControl* control) {
  // The dialog keeps the choice as a word; below zero is no choice.
  const int16_t chosen = GetParcelPageState().SelectedParcelIndex;
  // Index 0 is a valid choice, so the test is against -1 and not against 0. The message takes the
  // index as one byte.
  if (chosen > -1) {
    const FieldMsg721 m = BuildFieldMsg721(static_cast<uint8_t>(chosen & 0xFF), 1);
    GetFieldServer().SendPacket(m.data(), FieldMsg721::kSize);
  }
  CloseParcelConfirmation(control);
}

void OnParcelDecline(CGUIControl* control) {
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  CloseParcelConfirmation(control);
}

}  // namespace

bool ParcelConfirmCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kParcelDeleteConfirmOkButton)
    OnParcelAccept(event.control);
  else
    OnParcelDecline(event.control);
  return true;
}

}  // namespace vaelmoor
