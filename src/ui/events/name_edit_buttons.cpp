/*
 * Leads a name change from typing through a server check to the final request. The steps share one
 * NameEditState: the check button stores the first field's text and marks the check as waiting,
 * the OK button wants the same text in the second field and a state of 0, and the confirmation
 * tests text and state again before it sends.
 */
#include "ui/events/name_edit_buttons.h"

#include <string>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/name_validation.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr size_t kNameUnits = 19;  // 20 with the terminator
constexpr size_t kNameFieldBytes = 20;

CGUIDialog* NameEditDialog() {
  return FindDialog(kNameEditDialogId);
}

CGUIIMEEditBox* NameField(uint32_t id) {
  CGUIDialog* d = NameEditDialog();
  return d != nullptr ? d->GetIMEEditBox(id) : nullptr;
}

std::u16string NameFieldText(uint32_t id) {
  const CGUIIMEEditBox* edit = NameField(id);
  return edit != nullptr ? edit->buffer.text.substr(0, kNameUnits) : u"";
}

void ClearNameField(uint32_t id) {
  if (CGUIIMEEditBox* edit = NameField(id)) edit->buffer.Clear();
}

void HideNameEditDialog() {
  if (CGUIDialog* d = NameEditDialog(); d != nullptr && d->visible != 0) d->SetVisible(0);
}

}  // namespace

NameEditState& GetNameEditState() {
  static NameEditState state;
  return state;
}

void OnNameEditOpen() {
  CGUIDialog* d = NameEditDialog();
  if (d == nullptr) return;
  if (d->visible != 0) {
    // A dialog already shown is not rebuilt, so its edit boxes are not replaced while the user
    // types.
    d->Refresh();
    return;
  }
  d->SetVisible(1);
  // The controls of an earlier opening go first, or the same ids would be added a second time.
  d->RemoveAllControls();
  CGUIIMEEditBox* first = nullptr;
  d->AddIMEEditBox(kNameEditFirstEdit, u"", 12, 108, 30, 108, 120, 13, 0, &first);
  if (first != nullptr) d->RequestFocus(first);
  d->AddIMEEditBox(kNameEditSecondEdit, u"", 12, 108, 30, 149, 120, 13, 0, nullptr);
  d->AddButton(kNameEditCheckButton, 180, 105, GuiSprite(u"btn_Name_check.spr"), 0, 0, nullptr);
  d->AddButton(kNameEditOkButton, 85, 180, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d->AddButton(kNameEditCancelButton, 128, 180, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  d->Refresh();
}

void OnNameCheckButton() {
  NameEditState& s = GetNameEditState();
  const std::u16string name = NameFieldText(kNameEditFirstEdit);
  s.PendingNewName = name;
  if (name.empty()) {
    ShowTextBox(1074172);
    return;
  }
  const int result = ValidateName2(name.c_str(), true);
  if (result != 1) {
    ClearNameField(kNameEditFirstEdit);
    // A refused name must not stay behind as the one the second field is compared with.
    s.PendingNewName.clear();
    ShowTextBox(NameRefusalText(result));
    return;
  }
  // The size follows from the layout: the name field starts at 12 and its 20 bytes end the message
  // at 32.
  auto m = NewUnnumberedFieldMessage<32>(354);
  PutCodePageField(m.data() + 12, kNameFieldBytes, ClientCodePage, name);
  // Only -1 and 0 let the request out. Sending sets -2, so a second press before the state changes
  // again shows 1010215 and drops the prepared message.
  if (s.NameCheckState != -1 && s.NameCheckState != 0) {
    ShowTextBox(1010215);
    return;
  }
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  s.NameCheckState = -2;
}

void OnNameEditOkButton() {
  const NameEditState& s = GetNameEditState();
  const std::u16string repeated = NameFieldText(kNameEditSecondEdit);
  // The texts are compared before the state, so a mismatch is reported even while the check is
  // still waiting.
  if (repeated != s.PendingNewName) {
    ShowTextBox(1010128);
  } else if (s.NameCheckState == 0) {
    ShowTextBox(1042042, 36024);
  } else {
    ShowTextBox(1074170);
  }
}

void OnNameChangeConfirm(uint32_t boxValue) {
  NameEditState& s = GetNameEditState();
  const std::u16string repeated = NameFieldText(kNameEditSecondEdit);
  // Both conditions are tested anew, since either may have changed between the question and its
  // answer.
  if (repeated == s.PendingNewName && (s.NameCheckState == 0 || s.NameCheckState == 1)) {
    auto m = NewUnnumberedFieldMessage<36>(356);
    PutCodePageField(m.data() + 12, kNameFieldBytes, ClientCodePage, repeated);
    // The value follows the name field directly: 12 + 20 = 32, and its 4 bytes fill the message to
    // 36.
    PutLe32(m.data() + 32, boxValue);
    GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  }
  s.NameCheckState = -1;
  s.PendingNewName.clear();
  ClearNameField(kNameEditSecondEdit);
  HideNameEditDialog();
}

void OnNameEditCancelButton() {
  ClearNameField(kNameEditFirstEdit);
  ClearNameField(kNameEditSecondEdit);
  HideNameEditDialog();
  CGUIDialog::ClearFocus();
  // With -1 the OK button cannot reach its question until another check has been made.
  GetNameEditState().NameCheckState = -1;
}

}  // namespace vaelmoor
