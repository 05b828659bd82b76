#include "ui/events/store_money_case.h"

#include <string>

#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/ime_input_state.h"
#include "gui/item_drag_state.h"
#include "gui/shop_trade_state.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr size_t kQuestionUnits = 255;  // a 256-character buffer with its terminator

// The checked radio of a run of ids as 0.., -1 when none is checked.
int32_t CheckedOf(const CGUIDialog& d, uint32_t first, uint32_t count) {
  for (uint32_t k = 0; k < count; ++k)
    if (const CGUIRadioButton* r = d.GetRadioButton(first + k); r != nullptr && r->checked)
      return static_cast<int32_t>(k);
  return -1;
}

void ShowLock(bool show) {
  if (CGUIButton* lock = GetShopDialogs().StorageDialog.GetButton(24017))
    lock->visible = show ? 1 : 0;
}

void SortPocket(uint32_t id) {
  UiState& ui = GetUiState();
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme == 102 && stage >= 55 && stage <= 64) {
    AddTextNotice(1074394, 255, 255, 255, 1600);
    return;
  }
  if (ui.sortCooldown > 0) return;
  ui.sortCooldown = kSortCooldownTicks;
  int32_t code = 0;
  if (id == 11053) {
    const int32_t k = CheckedOf(GetInventoryDialogs().InventoryDialog, 11001, 5);
    code = k >= 0 ? k + 1 : 0;
  } else {
    const int32_t k = CheckedOf(GetShopDialogs().StorageDialog, 24001, 4);
    code = k >= 0 ? k + 6 : 0;
  }
  auto m = NewFieldMessage<16>(697);
  PutLe32(m.data() + 12, static_cast<uint32_t>(code));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OpenMoneyDialog(bool deposit) {
  CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  const int32_t mode = deposit ? 8 : 9;
  if (CGUIButton* ok = money.GetButton(24014)) ok->userValue1 = mode;
  if (CGUIButton* all = money.GetButton(24013)) all->userValue1 = mode;
  if (CGUIStatic* prompt = money.GetStatic(24012))
    prompt->SetTextNoResize(StringText(deposit ? 1016012 : 1016064));
  money.SetVisible(1);
  if (CGUIIMEEditBox* edit = money.GetIMEEditBox(24011)) {
    edit->buffer.Clear();
    money.RequestFocus(edit);
  }
  money.focus = 1;
  money.Refresh();
}

void CloseMoneyDialog(GuiEvent& event) {
  CGUIDialog::ClearFocus();
  if (event.control != nullptr) event.control->mouseOver = 0;
  GetSystemDialogs().MoneyInOutDialog.SetVisible(0);
}

void AskTabExpansion() {
  if (const CGUIRadioButton* first = GetShopDialogs().StorageDialog.GetRadioButton(24001);
      first != nullptr && first->checked)
    return;
  // The text goes through the checked formatter with no arguments, as a format of its own.
  std::u16string question = FormatW(StringText(1017002));
  if (question.size() > kQuestionUnits) question.resize(kQuestionUnits);
  ShowReadyTextBox(question, 24018);
}

void CancelShout(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog& shout = *event.control->dialog;
  if (CGUIIMEEditBox* edit = shout.GetIMEEditBox(event.id == 24303 ? 24304 : 24308))
    edit->buffer.Clear();
  if (event.id == 24303) IMEInputState.ClearComposition();
  shout.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  shout.SetVisible(0);
}

}  // namespace

void TickSortCooldown() {
  int32_t& cooldown = GetUiState().sortCooldown;
  if (cooldown > 0) --cooldown;
}

bool StoreMoneyCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 24001:
      ShowLock(false);
      return true;
    case 24002:
    case 24003:
    case 24004:
    case 24020:
      ShowLock(true);
      return true;
    case 11053:
    case 24007:
      SortPocket(event.id);
      return true;
    case 24008:
    case 24009:
      OpenMoneyDialog(event.id == 24008);
      return true;
    case 24015:
      HeldItemRef.Clear();
      SaleItem.Clear();
      GetNumberEntryState().HeldStoreItem.Clear();
      MarkedItemRef.Clear();
      CloseMoneyDialog(event);
      return true;
    case 24017:
      AskTabExpansion();
      return true;
    case 24303:
    case 24307:
      CancelShout(event);
      return true;
    case 24336:
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetStatPoints();
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
