/*
 * Carries out the field's trade messages: lines in the trade window, notice boxes and the clean-up
 * when a trade ends. The texts are built with the partner's name, which is looked up through the
 * trade port's partner index and that peer's slot. ForgetTrade sets the index to -1, so it runs
 * last, after the notice, the screenshot and the traded positions have been dealt with.
 */
#include <array>
#include <string>

#include "field/field_own_player_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/quick_slot_release.h"
#include "field/quick_slots_port.h"
#include "field/trade_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kTradeDialog = kTradeDialogId;
constexpr uint32_t kTradeLineList = kTradeChatList;
constexpr uint32_t kListBoxType = 9;
constexpr size_t kTradeTextUnits = 255;  // a 256-unit buffer with its terminator

// The partner's name from its peer slot; empty when the index names no slot.
std::u16string PartnerName() {
  const int32_t partner = GetTradePort().TradePartnerIndex();
  return IsPeerIndex(partner) ? PeerSlots()[partner].name : std::u16string();
}

std::u16string TradeText(int32_t text_id) {
  std::u16string text = FormatW(NetString(text_id), PartnerName());
  if (text.size() > kTradeTextUnits) text.resize(kTradeTextUnits);
  return text;
}

CGUIListBox* TradeLines() {
  CGUIDialog* dialog = FindDialog(kTradeDialog);
  if (dialog == nullptr) return nullptr;
  // Null when the dialog or the list is absent, or when the control is of another class; callers
  // test for it.
  return dynamic_cast<CGUIListBox*>(dialog->GetControl(kTradeLineList, kListBoxType));
}

void HideDialog(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  // A dialog that is already hidden returns early, so the focus stays where it is.
  if (dialog == nullptr || dialog->visible == 0) return;
  CGUIDialog::ClearFocus();
  dialog->SetVisible(0);
}

// The window goes away with its sprite.
void CloseTradeWindow() {
  // The hover pointer may refer to a control of the window about to be hidden, so it is cleared
  // first.
  g_GuiState.guiHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  if (CGUIDialog* dialog = FindDialog(kTradeDialog)) dialog->SetVisible(0);
  GetTradePort().ReleaseTradeSprite();
}

void ForgetTrade() {
  TradePort& trade = GetTradePort();
  trade.SetTradePartnerIndex(-1);
  trade.ResetExchangeState();
  if (CGUIListBox* lines = TradeLines()) lines->RemoveAllItems();
  HideDialog(kCountBoxDialogId);
}

void ShowTradeBox(int32_t text_id) {
  const std::u16string text = TradeText(text_id);
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// 148: the partner is ready; 149: the partner changed the offer.
void OnTradeLine(uint32_t id) {
  const std::u16string text = TradeText(id == 148 ? 1042002 : 1042003);
  if (CGUIListBox* lines = TradeLines()) {
    lines->AddItem(text.c_str(), id == 148 ? 0xFF00FFFFu : 0xFFFF00FFu, 0);
    lines->UpdateRects();
    lines->scrollBar.ScrollToEnd();
  }
  // Only 148 changes the partner's state; 149 just adds its line.
  if (id == 148) GetTradePort().SetPartnerTradeState(2);
}

// 150: cancelled; 151: ended otherwise.
void OnTradeEnded(uint32_t id) {
  CloseTradeWindow();
  ShowTradeBox(id == 150 ? 1042004 : 1042020);
  if (id == 150) {
    HideDialog(kCountBoxDialogId);
    if (GetTradePort().PendingSelection() > 0) GetTradePort().ClearPendingSelection();
  }
  ForgetTrade();
}

// 152: the trade went through.
void OnTradeCompleted() {
  CloseTradeWindow();
  // Saved before ForgetTrade empties the trade lines, which belong in the picture.
  GetTradePort().SaveTradeScreenshot();
  // Unused entries come back as (-1, -1) and are passed on as they are, so the list has twelve
  // pairs whatever was traded.
  std::array<std::pair<int32_t, int32_t>, 12> traded{};
  for (int32_t t = 0; t < 12; ++t)
    traded[static_cast<size_t>(t)] = GetTradePort().TradedItemPosition(t);
  ReleaseMarkedQuickSlots(traded);
  ShowTradeBox(1042046);
  ForgetTrade();
}

}  // namespace vaelmoor
