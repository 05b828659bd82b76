/*
 * Handles the recruitment page's opening, search, reset and cancel, together with several separate
 * messenger buttons: the row check boxes, leaving a mentor and receiving a letter's item. The
 * handlers test the window and the kept server state, then send a request. The recruitment ones
 * share the found list, which is emptied here and not filled.
 */
#include "ui/events/messenger_recruit_controls.h"

#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

CGUIDialog& Window() {
  return GetMessengerDialogs().MessengerDialog;
}

void HideRecruit(CGUIDialog& d, uint32_t id) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = 0;
}

// The found advertisements emptied, with no row chosen.
void ClearFoundList(CGUIListControl& list) {
  list.RemoveAllRows();
  list.selected = -1;
  list.markedRow = -1;
}

CGUIComboBox* Combo(CGUIDialog& d, uint32_t id) {
  return dynamic_cast<CGUIComboBox*>(d.GetControl(id, kGuiComboBox));
}

// The text of a combo box's chosen item; empty when none is chosen.
std::u16string ChosenText(const CGUIComboBox& combo) {
  const ComboBoxItem* item = combo.GetSelectedItem();
  return item != nullptr ? std::u16string(item->text) : std::u16string();
}

// Used both to withdraw an application, from the search reset, and to cancel the player's own
// advertisement. The 1 sets it apart from the board's close, which sends 0 in the same message.
void SendRecruitCancel() {
  auto m = NewMessengerRequest<3806>();
  PutLe32(m.data() + 4, 1);
  SendMessengerRequest<3806>(m);
}

}  // namespace

void OnRecruitThirdTab() {
  CGUIDialog& d = Window();
  MessengerPage(d) = 18;
  // Controls of both forms are hidden, so the page starts with neither open; the form buttons'
  // handlers show what they need again.
  for (uint32_t id :
       {kMessengerRecruitSearchButton, kMessengerRecruitResetButton,
        kMessengerRecruitRegisterButton, kMessengerRecruitCancelButton,
        kMessengerRecruitCloseButton, kMessengerRecruitAnswerButton, kMessengerRecruitRelationTexts,
        kMessengerRecruitLine, kMessengerRecruitRelationMarks, kMessengerRecruitAreaCombo,
        kMessengerRecruitPlaceCombo, kMessengerRecruitSizeCombo, kMessengerRecruitSearchAreaCombo,
        kMessengerRecruitSearchPlaceCombo})
    HideRecruit(d, id);
  if (CGUIListControl* found = d.GetListControl(kMessengerRecruitFoundList)) {
    found->visible = 0;
    ClearFoundList(*found);
  }
  // The row controls have consecutive ids, and ids without a control are skipped.
  for (uint32_t id = kMessengerRecruitRowFirst; id <= kMessengerRecruitRowLast; ++id)
    HideRecruit(d, id);
  d.Refresh();
}

void OnRecruitSearchButton() {
  CGUIDialog& d = Window();
  if (d.visible == 0) return;
  if (CGUIListControl* found = d.GetListControl(kMessengerRecruitFoundList);
      found != nullptr && found->visible != 0)
    ClearFoundList(*found);
  int32_t region = -1;
  const CGUIComboBox* area = Combo(d, kMessengerRecruitSearchAreaCombo);
  const CGUIComboBox* place = Combo(d, kMessengerRecruitSearchPlaceCombo);
  // Without a chosen place there is no place text to read: the search goes for every region.
  if (area != nullptr && area->visible != 0 && area->selected >= 0 && place != nullptr &&
      place->visible != 0 && place->selected >= 0)
    region = MatchStringTblText(ChosenText(*area), ChosenText(*place));
  auto m = NewMessengerRequest<3802>();
  // A region of -1 goes out as 0xFFFFFFFF.
  PutLe32(m.data() + 4, static_cast<uint32_t>(region));
  SendMessengerRequest<3802>(m);
  ResetMessengerSearchResults();
}

void OnRecruitSearchReset() {
  CGUIDialog& d = Window();
  if (d.visible == 0) return;
  if (CGUIListControl* found = d.GetListControl(kMessengerRecruitFoundList);
      found != nullptr && found->visible != 0)
    ClearFoundList(*found);
  if (CGUIComboBox* area = Combo(d, kMessengerRecruitSearchAreaCombo)) {
    area->SetSelectedByIndex(0);
    // The selection event is sent as well, so the code that follows a user's choice of area also
    // runs for this one.
    d.SendEvent(kGuiEventComboSelection, 0, area);
  }
  // The remembered name belongs to an answered advertisement, so it is forgotten before the
  // application itself is withdrawn. With no application under way nothing is sent.
  GetMessengerWindowState().RecruitTargetName.fill(0);
  if (GetMessengerServer().windowSecondFlag != 0) SendRecruitCancel();
}

void OnRecruitSearchPlaceChanged() {
  Window().Refresh();
}

void OnRecruitCancelButton() {
  // Without a registered advertisement there is nothing to cancel, and the click does nothing.
  if (Window().visible != 0 && GetMessengerServer().windowRequestDone != 0) SendRecruitCancel();
}

void OnMessengerFieldRequest() {
  auto m = NewUnnumberedFieldMessage<12>(798);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnMessengerRowCheck(uint32_t controlId) {
  CGUIDialog& d = Window();
  const auto* box = dynamic_cast<CGUICheckBox*>(d.GetControl(controlId, kGuiCheckBox));
  CGUIListControl* list = d.GetListControl(kMessengerCheckedList);
  if (box == nullptr || box->visible == 0 || list == nullptr) return;
  // The check boxes stay in place while the list scrolls under them. With the list scrolled to 10,
  // the third box (offset 2) stands for row 12. A box below the last row finds no row and changes
  // nothing.
  const int32_t row =
      list->scrollBar.position + static_cast<int32_t>(controlId - kMessengerRowCheckFirst);
  if (ListControlRow* r = list->GetRow(row)) r->selectedFlag = box->checked;
}

void OnMentorLeaveButton() {
  // Only asks; the request is sent by OnMentorLeaveConfirm.
  ShowTextBox(1050963, kMessengerFollowerLeaveQuestion);
}

void OnMentorLeaveConfirm() {
  auto m = NewMessengerRequest<3930>();
  // Without the player's state the request still goes out, with an empty name.
  const std::u16string own = g_pMyInfoState != nullptr
                                 ? std::u16string(g_pMyInfoState->Character().characterName)
                                 : std::u16string();
  PutCodePageField(m.data() + 2, 24, ClientCodePage, own);
  SendMessengerRequest<3930>(m);
}

// Looks for a free slot in the pocket the item belongs to before asking for it, so a full pocket
// is reported without a request.
void OnLetterItemReceive() {
  const MessengerWindowState& s = GetMessengerWindowState();
  const std::vector<uint8_t>& entries = GetMessengerServer().Records().receivedLetterEntries;
  // A negative index gives a huge offset here, but the test below checks the sign first and
  // returns before the offset is used.
  const size_t at = static_cast<size_t>(s.ShownReceivedLetter) * MessengerRecords::kLetterEntrySize;
  // An entry the table does not hold has no item to receive.
  if (s.ShownReceivedLetter < 0 || at + MessengerRecords::kLetterEntrySize > entries.size()) return;
  // The entry starts with the item's id, which decides the pocket. A pocket outside 1 to 5 ends
  // the call silently and also keeps the text index below within its table.
  const int32_t pocket = GetItemPocket(static_cast<int32_t>(GetLe32(entries.data() + at)), -1);
  if (pocket < 1 || pocket > 5) return;
  int32_t empty = 0;
  for (int32_t slot = 0; slot < GetPocketSlotCount(pocket); ++slot) {
    // A fresh zeroed record for each slot, so a slot that yields no item counts as empty instead
    // of repeating the one before.
    ItemData record{};
    if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, pocket, slot);
    if (record.itemId < 1) ++empty;
  }
  // A reserved pet cell takes up one of the free slots: with one free slot and a reservation the
  // count drops to 0, and the pocket is reported as full.
  if (pocket == 5 && g_pMyInfoState != nullptr && g_pMyInfoState->Pockets().ReservedPetCell >= 0)
    --empty;
  if (empty >= 1) {
    auto m = NewMessengerRequest<3910>();
    // The letter is named by its index in the kept table, not by the item's id.
    PutLe32(m.data() + 4, static_cast<uint32_t>(static_cast<int32_t>(s.ShownReceivedLetter)));
    PutLe16(m.data() + 8, 1);
    SendMessengerRequest<3910>(m);
    return;
  }
  // Ordered by pocket, from 1 to 5: a full pocket 3 shows 110022.
  static constexpr int32_t kFullTexts[] = {110024, 110025, 110022, 110026, 110023};
  ShowTextBox(kFullTexts[pocket - 1]);
}

}  // namespace vaelmoor
