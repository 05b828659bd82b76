/*
 * Turns the line typed in a shout window into one fixed-size field message and sends it. Both
 * windows run through SendShout and differ only in their ShoutWindow record, which holds the
 * control ids and the item rules. The refusals come before any change to the window, so a refused
 * line stays for another try. After a send the line, the dialog's kept value and the focus are
 * cleared; a cancel clears them too, without sending.
 */
#include "ui/events/shout_send_handlers.h"

#include <array>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/word_filter.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/ime_input_state.h"
#include "gui/parcel_search_ids.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The message's layout: byte 12 takes the dialog's kept value, the text starts at 13 and the cell
// lies at 213. As 13 + 200 = 213, a full text ends right before the cell.
constexpr size_t kShoutSize = 216;
constexpr size_t kShoutTextAt = 13;
constexpr size_t kShoutTextBytes = 200;
constexpr size_t kShoutCellAt = 213;
constexpr int32_t kChatBanned = 2;
constexpr uint32_t kBanWithoutEnd = 0xFFFFFFFFu;

// One shout window: its edit box, its item slot (0: none) and which of its items use 250.
struct ShoutWindow {
  uint32_t edit;
  uint32_t slot;
  bool (*usesShoutCheck)(int32_t itemId);
  bool (*isShoutItem)(int32_t itemId);
};

const ShoutWindow kCashShout = {24304, 0, [](int32_t id) { return id == 8842001; },
                                [](int32_t id) { return id == 8842001 || id == 8842002; }};
const ShoutWindow kSanginShout = {24308, kSanginShoutItemCell,
                                  [](int32_t id) { return id == 8842011; },
                                  [](int32_t id) { return id >= 8842011 && id <= 8842013; }};

// Shows the notice itself, so a caller only has to return on true. Without a stage nobody counts
// as banned.
bool RefusedByChatBan() {
  if (g_pMyStage == nullptr || g_pMyStage->Chat().ChatBanState != kChatBanned) return false;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  const std::u16string name = own != nullptr ? std::u16string(own->name.view()) : u"";
  const uint32_t until = g_pMyStage->Chat().ChatBanUntil;
  ShowReadyTextBox(until == kBanWithoutEnd ? FormatW(StringText(1074025), name)
                                           : FormatW(StringText(1043008), name, until));
  return true;
}

void SendShout(const ShoutWindow& window, CGUIControl* control) {
  if (RefusedByChatBan()) return;
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& dialog = *control->dialog;
  if (GetUiState().ShoutPending != 0) return ShowTextBox(1073047);
  CGUIIMEEditBox* edit = dialog.GetIMEEditBox(window.edit);
  // Zero-filled, so a missing edit box reads as an empty line and ends at the empty-text notice.
  std::array<char16_t, kShoutTextBytes + 1> typed{};
  if (edit != nullptr)
    edit->buffer.GetTextW(typed.data(), static_cast<int32_t>(typed.size()), ClientCodePage, 0);
  const std::u16string text(typed.data());
  if (text.empty()) return ShowTextBox(1010057);
  // A window without an item slot keeps -1, which goes out as the byte 255.
  int32_t cell = -1;
  if (window.slot != 0) {
    const CGUISlot* slot = dialog.GetSlot(window.slot);
    if (slot == nullptr || slot->ContentId <= 0) return ShowTextBox(210001);
    cell = slot->SourceIndex;
  }
  if (ContainsFilteredWord(text.c_str()) != 0) return AddTextNotice(1043030, 255, 0, 0, 1600);
  // The copy into the message relies on this limit: a longer text would run over the cell byte.
  const std::string narrow = NarrowWithin(ClientCodePage, text, kShoutTextBytes);
  // The item comes from the stage state, not from the window, so it must be one of this window's
  // items. Another item, or one disused here, ends the send without a notice.
  const int32_t item = GetStageState().ShoutItemId;
  if (!window.isShoutItem(item)) return;
  if (g_pDisuseTbl != nullptr && g_pDisuseTbl->IsDisusedHere(item)) return;
  // The number chosen here and the send call below must follow the same test: 8842011 goes out as
  // 250 through SendMsg250, 8842012 as 378 through SendPacket.
  auto m = NewUnnumberedFieldMessage<kShoutSize>(window.usesShoutCheck(item) ? 250 : 378);
  m[12] = static_cast<uint8_t>(dialog.gameValues[0]);
  std::memcpy(m.data() + kShoutTextAt, narrow.data(), narrow.size());
  m[kShoutCellAt] = static_cast<uint8_t>(cell);
  if (window.usesShoutCheck(item))
    GetFieldServer().SendMsg250(m.data());
  else
    GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // Reached only after the send, so the line is lost only once it is on its way.
  if (edit != nullptr) edit->buffer.Clear();
  dialog.gameValues[0] = 0;
  dialog.SetVisible(dialog.visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
}

void CancelShout(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog& shout = *event.control->dialog;
  // The cancel button's id tells the window: 24303 belongs to edit box 24304, the other one to
  // 24308.
  if (CGUIIMEEditBox* edit = shout.GetIMEEditBox(event.id == 24303 ? 24304 : 24308))
    edit->buffer.Clear();
  if (event.id == 24303) IMEInputState.ClearComposition();
  shout.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  shout.SetVisible(0);
}

}  // namespace

void OnShoutSend(CGUIControl* control) {
  SendShout(kCashShout, control);
}

void OnShoutSendWithSlot(CGUIControl* control) {
  SendShout(kSanginShout, control);
}

bool ShoutPanelCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 24302:
      OnShoutSend(event.control);
      return true;
    case 24306:
      OnShoutSendWithSlot(event.control);
      return true;
    case 24303:
    case 24307:
      CancelShout(event);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
