/*
 * Deletes letters from the messenger window's received and sent lists and opens the compose page
 * for an answer. The delete buttons work on whichever list is visible. When an attachment slot is
 * in use they only ask a question, and its reply does the deletion later, on the received list.
 * Rows leave the list in the same call that sends the request, without waiting for the server. The
 * single deletion passes its row to the reply through SelectedLetterIndex.
 */
#include "ui/events/messenger_letter_controls.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

// Box kinds of the letter lists as the deletion requests carry them.
constexpr uint8_t kReceivedBox = 0;
constexpr uint8_t kSentBox = 1;
// Takes the place of a single box kind when the delete-all question is answered.
constexpr uint8_t kEveryBox = 255;

CGUIDialog& Window() {
  return GetMessengerDialogs().MessengerDialog;
}

CGUIListControl* LetterList(uint32_t id) {
  return Window().GetListControl(id);
}

// The shown letter list and its box kind: received first; null when neither is shown.
CGUIListControl* ShownLetterList(uint8_t& box) {
  if (CGUIListControl* received = LetterList(kMessengerReceivedLetterList);
      received != nullptr && received->visible) {
    box = kReceivedBox;
    return received;
  }
  if (CGUIListControl* sent = LetterList(kMessengerSentLetterList);
      sent != nullptr && sent->visible) {
    box = kSentBox;
    return sent;
  }
  // The box kind is untouched here, so callers test the pointer before they use it.
  return nullptr;
}

// The slots are indexed by the letter's row. The size test comes before the access, because a list
// can have more rows than there are slots.
bool AttachmentSlotUsed(size_t slot) {
  if (g_pMyStage == nullptr) return false;
  const auto& slots = g_pMyStage->WindowsData().ParcelSlotsA;
  return slot < slots.size() && slots[slot].used != 0;
}

bool AnyAttachmentSlotUsed() {
  if (g_pMyStage == nullptr) return false;
  const auto& slots = g_pMyStage->WindowsData().ParcelSlotsA;
  return std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s.used != 0; });
}

// A row whose first cell is missing or empty counts as holding no letter, and both delete buttons
// leave it in place.
bool HasSender(const ListControlRow& row) {
  return !row.cells.empty() && !row.cells[0].empty();
}

// The letter's number travels in the row's key; negative means none.
int32_t LetterNumber(const ListControlRow& row) {
  return static_cast<int32_t>(row.key);
}

void ClearMarks(CGUIListControl& list) {
  for (int32_t k = 0; k < list.GetRowCount(); ++k) list.GetRow(k)->checkFlag = 0;
}

void ResetLetterCompose() {
  MessengerWindowState& s = GetMessengerWindowState();
  s.LetterRecipient.fill(0);
  s.LetterTitle.fill(0);
  s.LetterBody.fill(0);
}

void SendDeleteBox(uint8_t box) {
  auto m = NewMessengerRequest<3908>();
  m[2] = box;
  SendMessengerRequest<3908>(m);
}

// The number stands at offset 4 in little-endian order and the box kind at offset 8.
void SendDeleteLetter(int32_t number, uint8_t box) {
  auto m = NewMessengerRequest<3906>();
  PutLe32(m.data() + 4, static_cast<uint32_t>(number));
  m[8] = box;
  SendMessengerRequest<3906>(m);
}

// Every row is marked and the attachments dropped; the marked rows with a sender go, and one
// request asks for the whole box.
void DeleteAllLetters(CGUIListControl& list, uint8_t box) {
  for (int32_t k = 0; k < list.GetRowCount(); ++k) list.GetRow(k)->checkFlag = 1;
  if (g_pMyStage != nullptr) ClearParcelSlotsA(*g_pMyStage);
  bool sent = false;
  // The index moves on only past a row that stays. With three rows of which the first has no
  // sender, k goes from 0 to 1, row 1 is removed, the former row 2 is now row 1 and is removed
  // too, and the loop ends at one row. The request leaves with the first removal only. The row
  // reference must not be read after RemoveRow.
  for (int32_t k = 0; k < list.GetRowCount();) {
    const ListControlRow& row = *list.GetRow(k);
    if (row.checkFlag == 0 || !HasSender(row)) {
      ++k;
      continue;
    }
    list.RemoveRow(k);  // the next row moves into k
    if (!sent) {
      SendDeleteBox(box);
      sent = true;
    }
  }
  // The rows that stayed still carry the mark set at the top, so it is taken off again.
  ClearMarks(list);
  // If no letter went, the text being composed is kept.
  if (sent) ResetLetterCompose();
}

}  // namespace

void OnLetterDeleteAllButton() {
  uint8_t box = kReceivedBox;
  CGUIListControl* list = ShownLetterList(box);
  if (list == nullptr) return;
  // One used slot anywhere is enough for the question, whichever list is shown.
  if (AnyAttachmentSlotUsed()) {
    ShowTextBox(1045005, kMessengerLetterDeleteAllQuestion);
    return;
  }
  DeleteAllLetters(*list, box);
}

void OnLetterDeleteAllReply() {
  // The received list is taken whether or not it is visible at this moment.
  if (CGUIListControl* list = LetterList(kMessengerReceivedLetterList))
    DeleteAllLetters(*list, kEveryBox);
}

void OnLetterDeleteButton() {
  uint8_t box = kReceivedBox;
  CGUIListControl* list = ShownLetterList(box);
  if (list == nullptr) return;
  bool sent = false;
  const int32_t index = list->selected;
  // A selection that names no row skips to the clearing of the marks, and no request is sent.
  if (const ListControlRow* row = list->GetRow(index)) {
    if (AttachmentSlotUsed(static_cast<size_t>(index))) {
      // The reply has no access to this click, so the row is kept for it as a signed byte. The
      // return leaves the list and its marks as they are until the question is answered.
      GetMessengerWindowState().SelectedLetterIndex = static_cast<int8_t>(index);
      ShowTextBox(1044027, kMessengerLetterDeleteQuestion);
      return;
    }
    if (HasSender(*row) && LetterNumber(*row) >= 0) {
      // The number is copied out first, because the row belongs to the list and is gone after
      // RemoveRow.
      const int32_t number = LetterNumber(*row);
      list->RemoveRow(index);
      SendDeleteLetter(number, box);
      sent = true;
    }
  }
  ClearMarks(*list);
  if (sent) {
    MessengerWindowState& s = GetMessengerWindowState();
    std::fill_n(s.LetterRecipient.begin(), 4, uint8_t{0});
    s.LetterBody.fill(0);
  }
}

void OnLetterDeleteReply() {
  MessengerWindowState& s = GetMessengerWindowState();
  const int8_t index = s.SelectedLetterIndex;
  // The box kind stays the request's own 255.
  auto m = NewMessengerRequest<3906>();
  // The signed byte is widened to 32 bits before it becomes unsigned, so its sign is kept: 5
  // leaves as 5 and -1 as 0xFFFFFFFF.
  PutLe32(m.data() + 4, static_cast<uint32_t>(static_cast<int32_t>(index)));
  SendMessengerRequest<3906>(m);
  s.SelectedLetterIndex = static_cast<int8_t>(index - 1);
  if (CGUIListControl* list = LetterList(kMessengerReceivedLetterList)) {
    // The list may have changed while the question was open, so the row is looked up again before
    // it is removed.
    if (list->GetRow(index) != nullptr) list->RemoveRow(index);
    for (int32_t k = 0; k < list->GetRowCount(); ++k) list->GetRow(k)->selectedFlag = 0;
  }
  ResetLetterCompose();
}

void OnLetterReplyButton() {
  CGUIDialog& d = Window();
  CGUIListControl* received = LetterList(kMessengerReceivedLetterList);
  if (received == nullptr) return;
  const ListControlRow* row = received->GetRow(received->GetNextSelectedIndex(-1));
  if (row == nullptr) return;
  // This is a copy and not a reference, because the steps below hide lists and remove controls of
  // the window that holds the row.
  const std::u16string sender = row->cells.empty() ? std::u16string() : row->cells[0];
  MessengerPage(d) = 2;
  HideMessengerPageLists(d);
  // The answer button is spared from the removal and then hidden, so the control still exists for
  // later use.
  d.RemoveNonFixedControlsExcept(kMessengerLetterWriteTab, kMessengerReceivedLettersTab,
                                 kMessengerSentLettersTab, kMessengerLetterReplyButton, 0);
  if (CGUIControl* answer = d.GetControlById(kMessengerLetterReplyButton)) answer->visible = 0;
  if (auto* write = dynamic_cast<CGUIRadioButton*>(d.GetControlById(kMessengerLetterWriteTab)))
    write->SetChecked(1, 1, 0);
  const LetterComposeBoxes boxes = AddLetterComposeControls(d);
  // The sender becomes the recipient of the new letter, so the focus can go straight to the text
  // box.
  if (boxes.to != nullptr)
    boxes.to->buffer.InsertRange(sender.data(), sender.data() + sender.size());
  if (boxes.text != nullptr) {
    d.RequestFocus(boxes.text);
    boxes.text->OnFocusIn();
  }
  GetMessengerWindowState().LetterBody.fill(0);
}

}  // namespace vaelmoor
