/*
 * Routes the clicks of the emoticon windows and the parcel dialog to their handlers. Tab radios,
 * the edit check and the list's OK button go to the emoticon editor's functions with the clicked
 * control, while the other ids are handled by the functions here. The parcel functions share
 * ParcelPageState: the receive button and the delete question both depend on its
 * SelectedParcelIndex, where a negative value means nothing is chosen. Parcel tabs show their page
 * first and then fill it or ask the server for its content.
 */
#include "ui/events/emoticon_parcel_case.h"

#include <cstring>
#include <string>
#include <string_view>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_rules_port.h"
#include "gui/key_config_port.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "resources/text_codec.h"
#include "state/emoticon_cheat_table.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/emoticon_editor_handlers.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kParcelDialog = kParcelServiceDialogId;
constexpr int32_t kRoomlessParcelItem = 9800006;

// Empty before the own state exists; the pet list then has no own name to leave out.
std::u16string_view PlayerName() {
  if (g_pMyInfoState == nullptr) return {};
  return std::u16string_view(g_pMyInfoState->Character().characterName);
}

// Writes the store table as it stands. Shortcuts still being edited in the list's rows are not
// taken in here; OnEmoticonEditorSave does that.
void SaveShortcuts() {
  CGUIDialog* d = FindDialog(kEmoticonDialogId);
  if (GetEmoticonCheatTable().Save(PlayerName()) != 0) {
    CGUIDialog::ClearFocus();
    if (d != nullptr) d->SetVisible(0);
    return;
  }
  // The save window has no edit check box of its own (that one is the list's), so a failed
  // save only keeps the window open.
  if (d != nullptr) {
    if (CGUICheckBox* box = d->GetCheckBox(kEmoticonListEditCheck)) box->SetCheck(1);
  }
}

void ToggleEmoticonWindow() {
  CGUIDialog* d = FindDialog(kEmoticonDialogId);
  if (d == nullptr) return;
  // The flag is read again below, so the focus moves to the window only when this press has shown
  // it.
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

void OnParcelReceiveTab() {
  if (CGUIDialog* d = ParcelDialog()) {
    // Both ends of the range are included. The cells are emptied before the request goes out, so
    // parcels of an earlier list do not stay on screen while the reply is awaited.
    for (uint32_t id = kParcelFirstReceivedCell; id <= kParcelLastReceivedCell; ++id)
      if (CGUISlot* slot = d->GetSlot(id)) slot->SetContent(-1, -1, -1);
  }
  FieldMsg722 m;
  m.Init();
  GetFieldServer().SendPacket(m.data(), FieldMsg722::kSize);
}

void OnParcelReceiveButton() {
  ParcelPageState& state = GetParcelPageState();
  const int16_t chosen = state.SelectedParcelIndex;
  // The sign is tested before the cast, since -1 as size_t would be a huge index. With three
  // parcels 0 to 2 pass, while -1 and 3 bring the box.
  if (chosen < 0 || static_cast<size_t>(chosen) >= state.ReceivedParcels.size()) {
    ShowTextBox(1045004);
    return;
  }
  // The item id is the first four bytes of the parcel record, low byte first.
  const int32_t item =
      static_cast<int32_t>(GetLe32(state.ReceivedParcels[static_cast<size_t>(chosen)].data()));
  // The parcel of item 9800006 is taken whatever room the bag has.
  if (item != kRoomlessParcelItem &&
      FindFreeSlotInPocket(GetItemRulesPort().GetItemPocket(item)) == -1) {
    // The item's own pocket has no free slot. The choice is kept, so the button can be pressed
    // again once there is room.
    AddTextNotice(1015561, 255, 50, 50, 1000);
    return;
  }
  // The server is told the parcel's place in the list, as one byte, and not its item.
  const FieldMsg721 m = BuildFieldMsg721(static_cast<uint8_t>(chosen & 0xFF), 0);
  GetFieldServer().SendPacket(m.data(), FieldMsg721::kSize);
  // The choice ends with the request, so a second press brings box 1045004 instead of asking for
  // the same index again.
  state.SelectedParcelIndex = -1;
}

void OnParcelPetTab() {
  CGUIDialog* d = ParcelDialog();
  auto* combo = d != nullptr
                    ? static_cast<CGUIComboBox*>(d->GetControl(kParcelPetCombo, kGuiComboBox))
                    : nullptr;
  if (combo == nullptr) return;
  // The old names go before the count is tested, so the box ends up empty when no names are
  // offered.
  combo->RemoveAllItems();
  const ParcelPageState& state = GetParcelPageState();
  if (state.ParcelPetNameCount < 1) return;
  const std::u16string_view own = PlayerName();
  uint32_t added = 0;
  for (const auto& record : state.ParcelPetNames) {
    // The name field ends at its terminator or at the record's end.
    const char* name = reinterpret_cast<const char*>(record.data());
    const std::string narrow(name, strnlen(name, record.size()));
    if (narrow.empty()) continue;
    // Records hold code page text and the own name is UTF-16, so the record is converted before
    // the two are compared.
    const std::u16string wide = MultiByteToWide(TextCodePage(), narrow);
    if (wide == own) continue;
    // The counter moves only for names that are added, which keeps the entries' data without gaps:
    // for A, the own name and B, A gets 0 and B gets 1.
    combo->AddItemWithData(wide.c_str(), added++);
  }
  combo->SetSelectedByIndex(0);
}

// Only asks; nothing is sent and the choice stays in the state. The index is tested for its sign
// alone, not against the list's length.
void OpenParcelConfirmation() {
  if (GetParcelPageState().SelectedParcelIndex < 0) return;
  CGUIDialog* confirm = FindDialog(kParcelDeleteConfirmDialogId);
  if (confirm == nullptr) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  confirm->SetVisible(1);
  confirm->focus = 1;
  confirm->Refresh();
}

void OnParcelResetButton() {
  // Reset ahead of the dialog lookup, so the item to send is forgotten even when the dialog is not
  // found.
  GetParcelPageState().ParcelSendItem = 0;
  CGUIDialog* d = ParcelDialog();
  if (d == nullptr) return;
  for (uint32_t id : {kParcelSendCell, kParcelPetCell})
    if (CGUISlot* slot = d->GetSlot(id)) slot->SetContent(-1, -1, -1);
  if (CGUICheckBox* box = d->GetCheckBox(kParcelSendCheck)) box->SetCheck(0);
  for (uint32_t id : {kParcelSenderEdit, kParcelRecipientEdit})
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(id)) edit->buffer.Clear();
  if (CGUIStatic* charge = d->GetStatic(kParcelSendText)) charge->SetTextNoResize(u"");
  if (auto* combo = static_cast<CGUIComboBox*>(d->GetControl(kParcelPetCombo, kGuiComboBox)))
    combo->SetSelectedByIndex(0);
}

bool EmoticonParcelCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kEmoticonListFirstTab:
      OnEmoticonTab0Radio(event.control);
      return true;
    case kEmoticonListFirstTab + 1:
      OnEmoticonTab1Radio(event.control);
      return true;
    case kEmoticonListFirstTab + 2:
      OnEmoticonTab2Radio(event.control);
      return true;
    case kEmoticonListLastTab:
      OnEmoticonTab3Radio(event.control);
      return true;
    default:
      break;
  }
  if (event.id == kEmoticonListEditCheck) {
    OnEmoticonEditCheck(event.control);
    return true;
  }
  if (event.id == kEmoticonListOkButton) {
    OnEmoticonEditorSave(event.control);
    return true;
  }
  switch (event.id) {
    case kEmoticonSaveButton:
      SaveShortcuts();
      return true;
    case kEmoticonCloseButton:
      CGUIDialog::ClearFocus();
      if (CGUIDialog* d = FindDialog(kEmoticonDialogId)) d->SetVisible(0);
      return true;
    case kEmoticonKeyConfigButton:
    case kSystemMenuKeySettingButton:
      // While the system message box is open the press does nothing, yet still counts as handled.
      if (!SystemMessageDialog.visible) GetKeyConfigPort().OpenKeyConfigWindow();
      return true;
    case kEmoticonListDefaultButton:
      // Nothing is reset here: the question's kind marks what a reply to it belongs to.
      ShowTextBox(160300, kEmoticonResetQuestionKind);
      return true;
    case kEmoticonListKeyButton:
      ToggleEmoticonWindow();
      return true;
    case kParcelSendTab:
      ShowParcelPage(0);
      return true;
    case kParcelReceiveTab:
      // Page numbers are 0 for sending, 1 for receiving and 2 for the pet names.
      ShowParcelPage(1);
      OnParcelReceiveTab();
      return true;
    case kParcelResetButton:
      OnParcelResetButton();
      return true;
    case kParcelReceiveButton:
      OnParcelReceiveButton();
      return true;
    case kParcelPetTab:
      ShowParcelPage(2);
      OnParcelPetTab();
      return true;
    case kParcelDeleteButton:
      OpenParcelConfirmation();
      return true;
    default:
      // An id without a case is reported as handled too.
      return true;
  }
}

}  // namespace vaelmoor
