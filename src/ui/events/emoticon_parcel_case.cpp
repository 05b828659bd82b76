#include "ui/events/emoticon_parcel_case.h"

#include <string_view>

#include "field/field_server.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "stage/key_config_port.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"
#include "ui/events/parcel_page_layout.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kEmoticonDialog = 14000;
constexpr uint32_t kParcelDialog = 15302;

std::u16string_view PlayerName() {
  if (g_pMyInfoState == nullptr) return {};
  return std::u16string_view(g_pMyInfoState->Character().characterName);
}

void SaveShortcuts() {
  CGUIDialog* d = FindDialog(kEmoticonDialog);
  if (GetEmoticonCheatTable().Save(PlayerName()) != 0) {
    CGUIDialog::ClearFocus();
    if (d != nullptr) d->SetVisible(0);
    return;
  }
  // The save window has no check box 14502 of its own (that one is the list's), so a failed
  // save only keeps the window open.
  if (d != nullptr) {
    if (CGUICheckBox* box = d->GetCheckBox(14502)) box->SetCheck(1);
  }
}

void ToggleEmoticonWindow() {
  CGUIDialog* d = FindDialog(kEmoticonDialog);
  if (d == nullptr) return;
  d->SetVisible(d->visible ? 0 : 1);
  CGUIDialog::ClearFocus();
  if (d->visible) {
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    d->focus = 1;
  }
}

CGUIDialog* ParcelDialog() {
  return FindDialog(kParcelDialog);
}

}  // namespace

void RequestParcelList() {
  auto m = NewFieldMessage<16>(722);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  if (CGUIDialog* d = ParcelDialog()) {
    for (uint32_t id = 15313; id <= 15324; ++id)
      if (CGUISlot* slot = d->GetSlot(id)) slot->SetContent(-1, -1, -1);
  }
}

void ResetParcelDialog() {
  CGUIDialog* d = ParcelDialog();
  if (d == nullptr) return;
  for (uint32_t id : {15305u, 15331u})
    if (CGUISlot* slot = d->GetSlot(id)) slot->SetContent(-1, -1, -1);
  if (CGUICheckBox* box = d->GetCheckBox(15306)) box->SetCheck(0);
  for (uint32_t id : {15307u, 15309u})
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(id)) edit->buffer.Clear();
  if (CGUIStatic* charge = d->GetStatic(15308)) charge->SetTextNoResize(u"");
  if (auto* combo = static_cast<CGUIComboBox*>(d->GetControl(15333, kGuiComboBox)))
    combo->RemoveAllItems();
}

bool EmoticonParcelCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 14001:
      SaveShortcuts();
      return true;
    case 14002:
      CGUIDialog::ClearFocus();
      if (CGUIDialog* d = FindDialog(kEmoticonDialog)) d->SetVisible(0);
      return true;
    case 14003:
    case 17013:
      if (!SystemMessageDialog.visible) GetKeyConfigPort().OpenKeyConfigWindow();
      return true;
    case 14501:
      ShowTextBox(160300, 31109);
      return true;
    case 14504:
      ToggleEmoticonWindow();
      return true;
    case 15304:
      ShowParcelPage(0);
      return true;
    case 15312:
      ShowParcelPage(1);
      RequestParcelList();
      return true;
    case 15328:
      ResetParcelDialog();
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
