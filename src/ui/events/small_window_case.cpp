/*
 * Maps control ids of small windows and message boxes to their actions, with one helper for each
 * longer answer and short packets built in the switch itself. The helpers take their input from
 * the live controls or from the values a question box carries, then send a field message, start a
 * map move or show a text box. Closing a window also drops the global hover pointer, and where a
 * box loses its non-fixed controls the event's control pointer is cleared as well, so later code
 * does not follow it.
 */
#include "ui/events/small_window_case.h"

#include <algorithm>
#include <iterator>

#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "platform/wide_text.h"
#include "stage/item_use_sends.h"
#include "state/emoticon_cheat_table.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/list_row_radios.h"
#include "ui/events/map_move_request.h"
#include "ui/events/messenger_party_controls.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kDeleteCheckUnits = 48;

// Nothing is deleted here: a matching login id only leads on to the next question, and the request
// itself is sent when that is answered. A mismatch shows box 1010192 and leaves the entry open for
// another try.
void CheckDeletion(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIIMEEditBox* edit = event.control->dialog->GetIMEEditBox(kSmallInputEntry);
  std::u16string typed = edit != nullptr ? edit->buffer.text : std::u16string();
  // A longer entry is compared by its first 48 units only.
  if (typed.size() > kDeleteCheckUnits) typed.resize(kDeleteCheckUnits);
  // The comparison ignores case, so "Abc" matches a remembered "abc".
  if (WcsICmp(typed, RememberedLoginId()) == 0) {
    ShowTextBox(1022094, kDeleteQuestionKind);
    if (edit != nullptr) edit->buffer.Clear();
    HideOwnerDialogResetHover(event.control);
    return;
  }
  ShowTextBox(1010192);
}

void CancelDeletion(GuiEvent& event) {
  // The typed id is wiped before the dialog hides, or it would still be in the entry at the next
  // opening.
  if (event.control != nullptr && event.control->dialog != nullptr) {
    if (CGUIIMEEditBox* edit = event.control->dialog->GetIMEEditBox(kSmallInputEntry))
      edit->buffer.Clear();
  }
  HideOwnerDialogResetHover(event.control);
}

// The hover pointer is dropped even when the dialog is missing or already hidden; focus is cleared
// only when there is a visible dialog to close.
void CloseIfVisible(uint32_t id) {
  GUIHoverControl = nullptr;
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible) {
    CGUIDialog::ClearFocus();
    d->SetVisible(0);
  }
}

// The table is cleared first and does not depend on the list window. When that window exists, its
// edit check, its rows and its shortcut entry are brought in line with the empty table.
void ResetEmoticonShortcuts() {
  GetEmoticonCheatTable().ClearAll();
  CGUIDialog* list = FindDialog(kEmoticonListDialogId);
  if (list == nullptr) return;
  if (CGUICheckBox* box = list->GetCheckBox(kEmoticonListEditCheck)) box->SetCheck(0);
  // The rows' own shortcut cells, or the list shows them and its save stores them again.
  if (CGUIListBoxMCol* rows = list->GetListBoxMCol(kEmoticonListRows)) {
    for (int32_t i = 0; i < rows->EmoticonRows.GetSize(); ++i) {
      // Both shortcut cells are filled with zeros over their whole length, so no tail of an old
      // shortcut stays behind the terminator.
      if (MColEmoticonRow* row = rows->GetNamedItem(i)) {
        std::fill(std::begin(row->shortcutA), std::end(row->shortcutA), u'\0');
        std::fill(std::begin(row->shortcutB), std::end(row->shortcutB), u'\0');
      }
    }
  }
  if (CGUIIMEEditBox* edit = list->GetIMEEditBox(kEmoticonListShortcutEdit)) edit->buffer.Clear();
}

void MoveToEventMap() {
  // The numbers are theme 23, stage 1 and the position 1340, 1040.
  MapMove m = NewMapMove();
  TargetThroughPending(m, 23, 1, 1340, 1040);
  // The field server's own send: the target stays pending for the map change.
  GetFieldServer().SendMapMove(m.data());
}

// The box's mode value goes out with the answer (612 from the inventory's question, 617 from
// the soul-warrior window's), then the box closes.
void AnswerSoulQuestion(GuiEvent& event, bool inventory) {
  CGUIDialog* box = event.control != nullptr ? event.control->dialog : nullptr;
  if (box != nullptr) {
    // Only the low byte of the box's value is sent: 258 would go out as 2. It has to be read
    // before the box is torn down below.
    const uint8_t mode = static_cast<uint8_t>(box->gameValues[0]);
    if (inventory) {
      FieldMsg612 m;
      m.Init();
      m.SetU8(12, 0xFF);
      // The mode sits at offset 13 in message 612, after the 0xFF byte, but at offset 12 in
      // message 617.
      m.SetU8(13, mode);
      GetFieldServer().SendPacket(m.data(), FieldMsg612::kSize);
      // The slot list that answers selects the new soul and opens the soul window.
      g_MusaWindow.m_bSelectNewSlot = 1;
    } else {
      FieldMsg617 m;
      m.Init();
      m.SetU8(12, mode);
      GetFieldServer().SendPacket(m.data(), FieldMsg617::kSize);
    }
    CGUIDialog::ClearFocus();
    box->SetVisible(0);
    box->RemoveNonFixedControls();
  }
  // The clicked control may be among those just removed from the box, so neither the event nor the
  // hover pointer may keep pointing at it. Both are cleared even when there was no box.
  event.control = nullptr;
  GUIHoverControl = nullptr;
}

CGUIListControl* SkillList() {
  CGUIDialog* d = FindDialog(kLearnSkillDialogId);
  return d != nullptr ? d->GetListControl(kLearnSkillList) : nullptr;
}

// Needs a selected row whose user data holds at least four bytes, the skill's id in little-endian
// order: 2A 01 00 00 is sent as 298. Without one, box 1090053 is shown and nothing is sent. The
// window stays open after a request.
void LearnSelectedSkill() {
  CGUIListControl* list = SkillList();
  const int32_t row = list != nullptr ? list->GetNextSelectedIndex(-1) : -1;
  const ListControlRow* chosen = row >= 0 ? list->GetRow(row) : nullptr;
  if (chosen == nullptr || chosen->userData.size() < 4) {
    ShowTextBox(1090053);
    return;
  }
  FieldMsg603 m;
  m.Init();
  m.SetU32(12, GetLe32(chosen->userData.data()));
  GetFieldServer().SendMsg603(m.data());
}

void CloseSkillList() {
  GUIHoverControl = nullptr;
  if (CGUIListControl* list = SkillList()) {
    // The rows' data is emptied before the rows go, and this happens even when the window is
    // already hidden, so the next opening starts with an empty list.
    for (auto& row : list->rows) row->userData.clear();
    list->RemoveAllRows();
  }
  if (CGUIDialog* d = FindDialog(kLearnSkillDialogId); d != nullptr && d->visible) {
    CGUIDialog::ClearFocus();
    d->SetVisible(0);
  }
}

// 29503: the choice window's OK moves to the place of its checked radio and closes the window.
void OnWarpChoiceButton(GuiEvent& event) {
  CGUIDialog* choice = FindDialog(kChoiceDialogId);
  // A missing window or radio counts as unchecked, so that case ends in the notice below instead
  // of a move.
  const auto checked = [&](uint32_t id) {
    const CGUIRadioButton* r = choice != nullptr ? choice->GetRadioButton(id) : nullptr;
    return r != nullptr && r->checked != 0;
  };
  MapMove m = NewMapMove();
  // The first radio is tested first and would win if both were checked. The targets are theme 1,
  // stage 1 and theme 42, stage 2.
  if (checked(kChoiceFirstRadio)) {
    TargetThroughPending(m, 1, 1, 2611, 1144);
  } else if (checked(kChoiceSecondRadio)) {
    TargetThroughPending(m, 42, 2, 1114, 608);
  } else {
    // With no choice made the window stays open, as the return skips both the send and the hide.
    AddTextNotice(1010105, 255, 0, 0, 1000);
    return;
  }
  SendMapMove(m);
  HideOwnerDialogResetHover(event.control);
}

}  // namespace

std::u16string RememberedLoginId() {
  if (!LoginAccountId.empty()) return LoginAccountId;
  // The typed id is widened element by element with no decoding, which is exact for plain ASCII
  // ids.
  return std::u16string(AccountIdText.begin(), AccountIdText.end());
}

bool SmallWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 18607:
      CheckDeletion(event);
      break;
    case 18608:
      CancelDeletion(event);
      break;
    case kChainEffectGuideOkButton:
      CloseIfVisible(kChainEffectGuideDialogId);
      break;
    case kHelperCloseButton:
      CloseIfVisible(kHelperDialogId);
      break;
    case kSystemMessageEmoticonResetYesButton:
      HideOwnerDialogResetHover(event.control);
      ResetEmoticonShortcuts();
      break;
    case kSystemMessageEventMapButton:
      HideOwnerDialogResetHover(event.control);
      MoveToEventMap();
      break;
    case kSystemMessageServerQuestionYesButton: {
      FieldMsg823 m;
      m.Init();
      m.SetU8(12, 1);
      // The yes is the 1 at offset 12; the box is hidden after the send.
      GetFieldServer().SendPacket(m.data(), FieldMsg823::kSize);
      HideOwnerDialog(event.control);
      break;
    }
    case 18046:
      AnswerSoulQuestion(event, true);
      break;
    case kEvent2FirstRadio:
    case kEvent2SecondRadio:
      OnRowRadio29302(event.id);
      break;
    case 29513:
      // The request runs while the dialog is still up, and the hide follows.
      OnPartyMemberByNameReply();
      HideOwnerDialogResetHover(event.control);
      break;
    case 19041:
      // The pocket-3 item the inventory asked about (question 19040), through the use checks.
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(19041);
      break;
    case 29309:
      // The pocket-3 item of question 29308, sent as it is.
      RunMessageBoxAnswer(29309);
      HideOwnerDialogResetHover(event.control);
      break;
    case 18048:
      // This is the one path that returns false. The test must come before the answer, because
      // AnswerSoulQuestion sets the control to null itself.
      if (event.control == nullptr) return false;
      AnswerSoulQuestion(event, false);
      ShowTextBox(1131013);
      break;
    case 30028: {
      FieldMsg591 m;
      m.Init();
      m.SetU8(12, 0);
      // Sends a 0 at offset 12 and leaves the window's visibility alone.
      GetFieldServer().SendPacket(m.data(), FieldMsg591::kSize);
      break;
    }
    case kLearnSkillLearnButton:
      LearnSelectedSkill();
      break;
    case kLearnSkillCloseButton:
      CloseSkillList();
      break;
    case kChoiceOkButton:
      OnWarpChoiceButton(event);
      break;
    case kSystemMessageStartGameYesButton:
      // The question is hidden before the start, so it does not stay up over what StartGame
      // brings.
      HideOwnerDialog(event.control);
      GetMyCharSelect().StartGame();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
