/*
 * Carries out the answers given in a few small windows, dispatched by control id in OnGuiEvent.
 * The helpers look up their dialog by id or read the stage's and character selection's state, and
 * end in a stored choice, a map move or a packet. The notice functions do not touch the dialog's
 * visibility: the apply reports whether the text went out, and the handler hides the dialog on
 * that result.
 */
#include "ui/events/small_window_answers_case.h"

#include <string>

#include "charselect/my_char_select.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/text_check_port.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "resources/text_codec.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

// Both limits count UTF-16 units. A text of 31 goes on to the word check, one of 32 to 47 brings
// notice 1010147, and one of 48 or more is emptied first and so ends in box 1010057.
constexpr size_t kNoticeBufferUnits = 48;
constexpr size_t kNoticeTextLimit = 32;
constexpr size_t kNoticeTextBytes = 27;

void ChooseEventRow() {
  CGUIDialog* d = FindDialog(kEvent2DialogId);
  CGUIListControl* list = d != nullptr ? d->GetListControl(kEvent2ChoiceList) : nullptr;
  if (list == nullptr) return;
  // The search starts ahead of row 0, so row 0 can be found too. A negative result ends the call
  // and keeps the earlier choice.
  const int32_t row = list->GetNextSelectedIndex(-1);
  if (row < 0 || row >= 4) return;
  // The choice is also the screenshot's: while it is set the picture is cut to the stage's
  // rectangle, and taking it clears the choice.
  GetStageState().EventShotChoice = static_cast<int8_t>(row);
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->Character().event2Choice = static_cast<uint8_t>(row);
}

void SendNotice(const std::u16string& text) {
  // The dialog's first game value travels with the text, cut to 16 bits, or 0 when there is no
  // dialog. On cancel the dialog is already hidden at this point, so hiding it must leave the
  // value in place.
  const CGUIDialog* d = FindDialog(kNoticeEntryDialogId);
  const FieldMsg543 m =
      BuildFieldMsg543(EncodeText(text, kNoticeTextBytes),
                       static_cast<uint16_t>(d != nullptr ? d->gameValues[0] : 0));
  GetFieldServer().SendPacket(m.data(), FieldMsg543::kSize);
}

void MoveBack(GuiEvent& event) {
  HideOwnerDialogResetHover(event.control);
  StageMoveBackPoint& back = GetStageState().MoveBackPoint;
  MapMove m = NewMapMove();
  TargetThroughPending(m, back.Theme, back.Stage, back.X, back.Y);
  SendMapMove(m);
  // Cleared after the target has been read and sent, so the return no longer counts as pending.
  back.PendingReturn = -1;
}

// The flag is 0 for a confirmed deletion and 1 for a cancelled one. The slot is the character
// selection's pending one, read only now, so it must stay set while the question is open.
void SendDeletionAnswer(uint32_t flag) {
  const auto m = BuildDeleteRequest(static_cast<uint32_t>(GetMyCharSelect().pending_delete_slot()),
                                    flag, SendSerial.load());
  GetCharSelServer().SendDelete(m.data());
}

}  // namespace

bool OnNoticeApply() {
  CGUIDialog* d = FindDialog(kNoticeEntryDialogId);
  const CGUIIMEEditBox* edit = d != nullptr ? d->GetIMEEditBox(kNoticeEntryText) : nullptr;
  std::u16string text = edit != nullptr ? edit->buffer.text : std::u16string();
  // The text is read into a fixed buffer: one that does not fit reads as empty.
  if (text.size() >= kNoticeBufferUnits) text.clear();
  if (text.size() >= kNoticeTextLimit) {
    AddTextNotice(1010147, 250, 50, 50, 1000);
    return false;
  }
  if (text.empty()) {
    ShowTextBox(1010057);
    return false;
  }
  if (GetTextCheckPort().ContainsFilteredWord(text)) {
    AddTextNotice(1043030, 255, 0, 0, 1600);
    return false;
  }
  SendNotice(text);
  return true;
}

void OnNoticeDecline() {
  SendNotice(std::u16string());
}

bool SmallWindowAnswersCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kEvent2OkButton:
      ChooseEventRow();
      break;
    case kNoticeEntryApplyButton:
      // A refused text leaves the dialog open with its entry, so the player can correct it.
      if (OnNoticeApply()) HideOwnerDialogResetHover(event.control);
      break;
    case kNoticeEntryCancelButton:
      HideOwnerDialogResetHover(event.control);
      OnNoticeDecline();
      break;
    case kSystemMessageMoveBackButton:
      MoveBack(event);
      break;
    case kSystemMessageDeleteYesButton:
      HideOwnerDialogResetHover(event.control);
      SendDeletionAnswer(0);
      break;
    case kSystemMessageCancelDeletionYesButton:
      HideOwnerDialog(event.control);
      SendDeletionAnswer(1);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
