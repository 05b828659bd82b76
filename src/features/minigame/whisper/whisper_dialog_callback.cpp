/*
 * Turns clicks in the event's windows into field messages and closed dialogs. OnGuiEvent picks the
 * action by control id and returns true for the ids it handles. Joining runs through OnJoin, which
 * checks for a refusal, sends where the slot's item came from, empties the slot and closes the
 * window, in that order. The control travels by reference, so a handler that closes a window
 * leaves event.control null for whatever runs next.
 */
#include "features/minigame/whisper/whisper_dialog_callback.h"

#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/messenger_server.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

void SendWhisperMessage(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// Focus cleared, hidden, non-fixed controls removed; the common exit then refreshes nothing.
void CloseOwner(CGUIControl*& control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  control->dialog->SetVisible(0);
  control->dialog->RemoveNonFixedControls();
  control = nullptr;
}

CGUISlot* JoinSlot(CGUIControl* control) {
  return control != nullptr && control->dialog != nullptr
             ? control->dialog->GetSlot(kWhisperItemSlot)
             : nullptr;
}

void EmptySlot(CGUIControl* control) {
  if (CGUISlot* slot = JoinSlot(control)) slot->SetContent(-1, -1, -1);
}

void OnJoin(CGUIControl*& control) {
  // A move under way (the messenger window's two flags) refuses the entry outright.
  const CMessengerServer& messenger = GetMessengerServer();
  // This refusal keeps the window open with the item in its slot, while the guild war refusal
  // below empties the slot and closes.
  if (messenger.windowRequestDone != 0 || messenger.windowSecondFlag != 0) {
    ShowTextBox(1050933);
    return;
  }
  if (GuildWarState == 1 || GuildWarState == 2) {
    AddTextNotice(1061027, 255, 0, 0, 1600);
    EmptySlot(control);
    return CloseOwner(control);
  }
  // Bytes 12 and 13 carry the list and index the slot's item came from, each cut to one byte;
  // without a slot both are 0xFF.
  auto m = NewUnnumberedFieldMessage<16>(1022);
  if (const CGUISlot* slot = JoinSlot(control)) {
    m[12] = static_cast<uint8_t>(slot->SourceList);
    m[13] = static_cast<uint8_t>(slot->SourceIndex);
  } else {
    m[12] = m[13] = 0xFF;
  }
  SendWhisperMessage(m.data(), m.size());
  // The slot is found through the control's dialog, so it must be emptied before CloseOwner nulls
  // the control, and after the message has read its source.
  EmptySlot(control);
  CloseOwner(control);
}

void SendResultAcknowledged() {
  const FieldMsg1021 m = BuildFieldMsg1021(0);
  SendWhisperMessage(m.data(), FieldMsg1021::kSize);
}

}  // namespace

bool WhisperDialogCallback::OnGuiEvent(GuiEvent& event) {
  if (event.control == nullptr) return false;
  WhisperOfMonsterEvent& whisper = GetWhisperOfMonsterEvent();
  switch (event.id) {
    case kWhisperJoinButton:
      OnJoin(event.control);
      return true;
    case kWhisperJoinCancelButton:
      GUIHoverControl = nullptr;
      EmptySlot(event.control);
      CloseOwner(event.control);
      return true;
    case kWhisperChannelOkButton:
      // OK presses the join button of the dialog that holds it, so the click goes through that
      // button's own event; when none is found the click still counts as handled.
      if (CGUIDialog* fateWar = GUIManager.DialogHoldingControl(kFactionWarJoinChannelButton))
        if (CGUIButton* join = fateWar->GetButton(kFactionWarJoinChannelButton))
          fateWar->SendEvent(kGuiEventClicked, 1, join);
      return true;
    case kWhisperChannelCancelButton:
    case kWhisperExplanationCloseButton:
      GUIHoverControl = nullptr;
      CloseOwner(event.control);
      return true;
    case kWhisperHostResultOkButton:
      whisper.CloseHostResultDialog();
      SendResultAcknowledged();
      // CloseOwner is not used for the result windows, so the control has to be nulled here.
      event.control = nullptr;
      return true;
    case kWhisperResultOkButton:
      whisper.CloseResultDialog();
      SendResultAcknowledged();
      event.control = nullptr;
      return true;
    case kWhisperHostResultCheckBox:
    case kWhisperResultCheckBox:
      if (event.control->type == kGuiCheckBox) {
        auto* box = static_cast<CGUICheckBox*>(event.control);
        box->SetCheck(box->checked);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
