#include "ui/events/small_window_case.h"

#include "core/launch_forms.h"
#include "field/field_server.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "platform/wide_text.h"
#include "state/emoticon_cheat_table.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_warp_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kDeleteCheckUnits = 48;

void CheckDeletion(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIIMEEditBox* edit = event.control->dialog->GetIMEEditBox(18602);
  std::u16string typed = edit != nullptr ? edit->buffer.text : std::u16string();
  if (typed.size() > kDeleteCheckUnits) typed.resize(kDeleteCheckUnits);
  if (WcsICmp(typed, RememberedLoginId()) == 0) {
    ShowTextBox(1022094, 31106);
    if (edit != nullptr) edit->buffer.Clear();
    HideOwnerDialogResetHover(event.control);
    return;
  }
  ShowTextBox(1010192);
}

void CancelDeletion(GuiEvent& event) {
  if (event.control != nullptr && event.control->dialog != nullptr) {
    if (CGUIIMEEditBox* edit = event.control->dialog->GetIMEEditBox(18602)) edit->buffer.Clear();
  }
  HideOwnerDialogResetHover(event.control);
}

void CloseIfVisible(uint32_t id) {
  GUIHoverControl = nullptr;
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible) {
    CGUIDialog::ClearFocus();
    d->SetVisible(0);
  }
}

void ResetEmoticonShortcuts() {
  GetEmoticonCheatTable().ClearAll();
  CGUIDialog* list = FindDialog(14500);
  if (list == nullptr) return;
  if (CGUICheckBox* box = list->GetCheckBox(14502)) box->SetCheck(0);
  if (CGUIIMEEditBox* edit = list->GetIMEEditBox(14800)) edit->buffer.Clear();
}

void MoveToEventMap() {
  GetNpcWarpState().PendingMapMove = {23, 1, 1340, 1040};
  auto m = NewFieldMessage<28>(133);
  PutLe16(m.data() + 12, 23);
  PutLe16(m.data() + 14, 1);
  PutLe16(m.data() + 16, 1340);
  PutLe16(m.data() + 18, 1040);
  PutLe32(m.data() + 24, 1);
  GetFieldServer().SendMapMove(m.data());
}

}  // namespace

std::u16string RememberedLoginId() {
  if (!LoginAccountId.empty()) return LoginAccountId;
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
    case 29522:
      CloseIfVisible(29521);
      break;
    case 29527:
      CloseIfVisible(29526);
      break;
    case 31008:
      HideOwnerDialogResetHover(event.control);
      ResetEmoticonShortcuts();
      break;
    case 31009:
      HideOwnerDialogResetHover(event.control);
      MoveToEventMap();
      break;
    case 31012: {
      auto m = NewFieldMessage<16>(823);
      PutLe32(m.data() + 12, 1);
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
      HideOwnerDialog(event.control);
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
