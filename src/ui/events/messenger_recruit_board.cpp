/*
 * Switches the recruitment page between its registration form and its search form, and sends the
 * requests made from them. The forms share one window, so each form handler hides controls of the
 * other and moves the shared ones to its own places. Combo boxes are filled from the top down: the
 * area is set first, and the places are then listed for the chosen area. Two flags kept by the
 * messenger server link, read through Registered and Applied, decide which requests may go out;
 * this code reads them and does not change them.
 */
#include "ui/events/messenger_recruit_board.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "gamedata/shared_lookups.h"
#include "gamedata/word_filter.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_room_controls.h"

namespace vaelmoor {
namespace {

// The text the search combo boxes start with ("all").
constexpr int32_t kEveryPlaceText = 1050901;

CGUIDialog& Window() {
  return GetMessengerDialogs().MessengerDialog;
}

// Gives null for a missing id or a control of another type. ComboShown, ChosenText and RefillCombo
// all accept that null.
CGUIComboBox* Combo(uint32_t id) {
  return dynamic_cast<CGUIComboBox*>(Window().GetControl(id, kGuiComboBox));
}

bool ComboShown(const CGUIComboBox* combo) {
  return combo != nullptr && combo->visible != 0;
}

// A missing combo box and one without a choice both give an empty text.
std::u16string ChosenText(const CGUIComboBox* combo) {
  const ComboBoxItem* item = combo != nullptr ? combo->GetSelectedItem() : nullptr;
  return item != nullptr ? std::u16string(item->text) : std::u16string();
}

void SetShown(uint32_t id, uint8_t shown) {
  if (CGUIControl* c = Window().GetControlById(id)) c->visible = shown;
}

void ShowAt(uint32_t id, int32_t x, int32_t y) {
  if (CGUIControl* c = Window().GetControlById(id)) {
    c->SetLocation(x, y);
    c->visible = 1;
  }
}

// The board's flags as the messenger's answers keep them.
bool Registered() {
  return GetMessengerServer().windowRequestDone != 0;
}
bool Applied() {
  return GetMessengerServer().windowSecondFlag != 0;
}

void WhiteNotice(int32_t text) {
  AddTextNotice(text, 255, 255, 255, 1000);
}

// The name table walked in order: one text per record (the area, or the place of the records
// of `area`), each added unless empty or the same as the one added last.
void AddTableNames(CGUIComboBox& combo, const std::u16string* area) {
  const int32_t count = GetNameTableCount();
  std::u16string last;
  // Bounded by the table's size as well as by the count, so a larger count cannot read past the
  // table.
  for (int32_t k = 0; k < count && static_cast<size_t>(k) < NameTable.size(); ++k) {
    const NameTableRecord& r = NameTable[static_cast<size_t>(k)];
    // With the "all" text as area no record matches, unless an area bears that very text, so the
    // place box then offers only its own "all" entry.
    if (area != nullptr && r.texts[0] != *area) continue;
    const std::u16string& name = area != nullptr ? r.texts[1] : r.texts[0];
    // Only neighbouring repeats are dropped: areas A, A, B, A are listed as A, B, A. Records of
    // one area therefore have to stand together in the table for it to appear once.
    if (name.empty() || name == last) continue;
    combo.AddItemWithData(name.c_str(), 0);
    last = name;
  }
}

// A combo box emptied, filled (after the "all" text when asked) and set to its first entry.
void RefillCombo(CGUIComboBox* combo, bool with_every, const std::u16string* area) {
  if (combo == nullptr) return;
  combo->RemoveAllItems();
  if (with_every) combo->AddItemWithData(StringText(kEveryPlaceText), 0);
  AddTableNames(*combo, area);
  combo->SetSelectedByIndex(0);
}

void RefillPartySizes() {
  CGUIComboBox* sizes = Combo(kMessengerRecruitSizeCombo);
  if (sizes == nullptr) return;
  sizes->RemoveAllItems();
  // The entry at index 0 is 2 and the one at index 4 is 6. OnRecruitRegisterButton turns the index
  // back into a size by adding 2, so both must change together.
  for (int32_t n = 2; n <= 6; ++n) sizes->AddItemWithData(FormatW(u"%d", n).c_str(), 0);
  sizes->SetSelectedByIndex(0);
}

void RefillPlaces(uint32_t area_id, uint32_t place_id, bool with_every) {
  // The area text is read from the box itself, so the area box must be filled and set before this
  // is called.
  const std::u16string area = ChosenText(Combo(area_id));
  RefillCombo(Combo(place_id), with_every, &area);
}

// The place check and the shown window every action of the board needs.
bool BoardUsable() {
  return IsPartyBoardAllowedHere() && Window().visible != 0;
}

}  // namespace

bool RecruitmentBoardBusy() {
  return Applied() || Registered();
}

void OnRecruitRegisterFormButton() {
  // Cancel and register take turns: the registered flag shows the one and hides the other.
  SetShown(kMessengerRecruitCancelButton, Registered() ? 1 : 0);
  SetShown(kMessengerRecruitRegisterButton, Registered() ? 0 : 1);
  SetShown(kMessengerRecruitCloseButton, 1);
  for (uint32_t id :
       {kMessengerRecruitSearchButton, kMessengerRecruitResetButton, kMessengerRecruitAnswerButton})
    SetShown(id, 0);
  // The search form puts the relation texts and marks elsewhere, so their places are set again
  // each time this form opens.
  ShowAt(kMessengerRecruitRelationTexts, 104, 268);
  ShowAt(kMessengerRecruitLine, 50, 293);
  ShowAt(kMessengerRecruitRelationMarks, 242, 262);
  // Filling the area box also selects its first entry, which the place list below is built from.
  RefillCombo(Combo(kMessengerRecruitAreaCombo), false, nullptr);
  if (Window().visible != 0)
    RefillPlaces(kMessengerRecruitAreaCombo, kMessengerRecruitPlaceCombo, false);
  for (uint32_t id :
       {kMessengerRecruitTextEdit, kMessengerRecruitOpenBox, kMessengerRecruitSizeCombo})
    SetShown(id, 1);
  RefillPartySizes();
  for (uint32_t id : {kMessengerRecruitSearchAreaCombo, kMessengerRecruitSearchPlaceCombo,
                      kMessengerRecruitFoundList})
    SetShown(id, 0);
}

void OnRecruitSearchFormButton() {
  CGUIDialog& d = Window();
  for (uint32_t id :
       {kMessengerRecruitRegisterButton, kMessengerRecruitCancelButton,
        kMessengerRecruitCloseButton, kMessengerRecruitAreaCombo, kMessengerRecruitPlaceCombo,
        kMessengerRecruitLine, kMessengerRecruitSizeCombo})
    SetShown(id, 0);
  for (uint32_t id :
       {kMessengerRecruitSearchButton, kMessengerRecruitResetButton, kMessengerRecruitAnswerButton})
    SetShown(id, 1);
  ShowAt(kMessengerRecruitRelationTexts, 75, 300);
  ShowAt(kMessengerRecruitRelationMarks, 242, 293);
  SetShown(kMessengerRecruitSearchAreaCombo, 1);
  RefillCombo(Combo(kMessengerRecruitSearchAreaCombo), true, nullptr);
  SetShown(kMessengerRecruitSearchPlaceCombo, 1);
  RefillPlaces(kMessengerRecruitSearchAreaCombo, kMessengerRecruitSearchPlaceCombo, true);
  if (CGUIListControl* found = d.GetListControl(kMessengerRecruitFoundList)) {
    found->visible = 1;
    found->RemoveAllRows();
    // Both indexes point at rows that have just been removed.
    found->selected = -1;
    found->markedRow = -1;
    found->scrollBar.position = 0;  // the first row, not -1: rows are drawn from it
  }
  d.Refresh();
  // The form is prepared even in a hidden window, but the search is sent only from a shown one.
  if (d.visible == 0) return;
  const CGUIComboBox* area_combo = Combo(kMessengerRecruitSearchAreaCombo);
  const CGUIComboBox* place_combo = Combo(kMessengerRecruitSearchPlaceCombo);
  const int32_t a = ComboShown(area_combo) ? area_combo->selected : -1;
  int32_t p = ComboShown(place_combo) ? place_combo->selected : -1;
  // Place indexes are raised by one under a real area. Area 2 with place 3 gives 10 * (2000 + 4) =
  // 20040, while both boxes on their first entry give 0. A missing or hidden box counts as -1.
  if (a > 0) ++p;
  auto m = NewMessengerRequest<3802>();
  PutLe32(m.data() + 4, static_cast<uint32_t>(10 * (1000 * a + p)));
  SendMessengerRequest<3802>(m);
}

void OnRecruitAreaChanged() {
  CGUIDialog& d = Window();
  if (d.visible != 0 && ComboShown(Combo(kMessengerRecruitAreaCombo))) {
    // The old places belong to the previous area, so they are replaced, and the party size goes
    // back to its first entry, 2.
    RefillPlaces(kMessengerRecruitAreaCombo, kMessengerRecruitPlaceCombo, false);
    RefillPartySizes();
  }
  d.Refresh();
}

void OnRecruitPlaceChanged() {
  CGUIDialog& d = Window();
  if (d.visible != 0 && ComboShown(Combo(kMessengerRecruitAreaCombo))) RefillPartySizes();
  d.Refresh();
}

void OnRecruitSearchAreaChanged() {
  RefillPlaces(kMessengerRecruitSearchAreaCombo, kMessengerRecruitSearchPlaceCombo, true);
  Window().Refresh();
}

// An own advertisement ends the call silently, an application under way gives a notice. The text
// is then checked, for being empty first and for filtered words second, before any stored state
// changes.
void OnRecruitRegisterButton() {
  if (Registered()) return;
  if (Applied()) return WhiteNotice(1050983);
  if (!BoardUsable()) return;
  CGUIDialog& d = Window();
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(kMessengerRecruitTextEdit);
  const std::u16string text = edit != nullptr ? edit->buffer.text : std::u16string();
  if (text.empty()) return ShowTextBox(1010057);
  if (ContainsFilteredWord(text.c_str()) != 0) return ShowTextBox(1043030);
  const CGUIComboBox* area = Combo(kMessengerRecruitAreaCombo);
  const CGUIComboBox* place = Combo(kMessengerRecruitPlaceCombo);
  StageState& s = GetStageState();
  // When either box is hidden or no area is chosen, the index stored earlier stays and is the one
  // sent.
  if (ComboShown(area) && area->selected >= 0 && ComboShown(place))
    s.RecruitPlaceIndex = MatchStringTblText(ChosenText(area), ChosenText(place));
  const CGUIComboBox* sizes = Combo(kMessengerRecruitSizeCombo);
  // Index 3 means a party of 5. A missing or hidden box sends -1, which goes out as 0xFFFFFFFF.
  const int32_t party_size = ComboShown(sizes) ? sizes->selected + 2 : -1;
  auto m = NewMessengerRequest<3800>();
  PutLe32(m.data() + 4, static_cast<uint32_t>(s.RecruitPlaceIndex));
  PutLe32(m.data() + 8, static_cast<uint32_t>(party_size));
  // The text field takes bytes 12 to 75, which is why the check mark follows at byte 76.
  PutCodePageField(m.data() + 12, 64, ClientCodePage, text);
  const auto* open =
      dynamic_cast<const CGUICheckBox*>(d.GetControl(kMessengerRecruitOpenBox, kGuiCheckBox));
  m[76] = open != nullptr && open->checked != 0 ? 1 : 0;
  SendMessengerRequest<3800>(m);
}

void OnRecruitAnswerButton() {
  if (Applied()) return WhiteNotice(1050989);
  if (Registered()) return WhiteNotice(1050902);
  if (!IsPartyBoardAllowedHere()) return;
  const auto* allowed = dynamic_cast<const CGUICheckBox*>(
      GetSystemDialogs().OptionsDialog.GetControl(kOptionsFieldOption2Check, kGuiCheckBox));
  // The player's own option has to be on; a missing check box counts as off.
  if (allowed == nullptr || allowed->checked == 0) return WhiteNotice(1050903);
  CGUIDialog& d = Window();
  const CGUIListControl* found = d.GetListControl(kMessengerRecruitFoundList);
  if (d.visible == 0 || found == nullptr || found->visible == 0 || found->selected < 0 ||
      g_pMyInfoState == nullptr)
    return WhiteNotice(1050904);
  // A list row is not an index into the records, so it is translated first; a negative result
  // means the row has no record. The same entry then indexes both records36 and messengerIds.
  const int32_t entry = MyInfoState::MessengerListEntry(*found, found->selected);
  OwnMessenger& own = g_pMyInfoState->Messenger();
  if (entry < 0 || own.records36[static_cast<size_t>(entry)].zero[0] == 0)
    return WhiteNotice(1050904);
  const Record36& ad = own.records36[static_cast<size_t>(entry)];
  const int32_t place = own.messengerIds[static_cast<size_t>(entry)];
  // The mark is compared with the player's own value only for places 30031 to 30051, both ends
  // included. For place 30052 the mark is ignored.
  if (place >= 30031 && place <= 30051 && ad.marks[0] != own.recruitRequirement)
    return WhiteNotice(1050934);
  // The name field ends in its NUL.
  const std::string name(reinterpret_cast<const char*>(ad.zero.data()),
                         strnlen(reinterpret_cast<const char*>(ad.zero.data()), 19));
  auto m = NewMessengerRequest<3804>();
  std::copy(name.begin(), name.end(), m.begin() + 2);
  SendMessengerRequest<3804>(m);
  const std::u16string wide = MultiByteToWide(ClientCodePage, name);
  auto& target = GetMessengerWindowState().RecruitTargetName;
  // Cleared first so that a shorter name keeps no tail of a longer one. The copy below stops one
  // short of the array's end, which leaves a closing zero.
  target.fill(0);
  std::copy_n(wide.begin(), std::min(wide.size(), target.size() - 1), target.begin());
}

void OnRecruitCloseButton() {
  if (!BoardUsable()) return;
  // The notice depends on why there is nothing to close: an application under way gives 1050936,
  // neither flag set gives 1050905.
  if (!Registered()) return WhiteNotice(Applied() ? 1050936 : 1050905);
  if (GetMessengerServer().windowState <= 1) return WhiteNotice(1050935);
  auto m = NewMessengerRequest<3806>();
  // The value 0 marks this as the close; SendRecruitCancel sends the same message with 1.
  PutLe32(m.data() + 4, 0);
  SendMessengerRequest<3806>(m);
  CGUIDialog& d = Window();
  // The focus is dropped before the controls are removed, so it cannot stay on one of them.
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
}

}  // namespace vaelmoor
