/*
 * Answers confirm buttons by checking local state first, then sending a field message or switching
 * a window. The handlers share one EventPanelState: the wish send takes its item from there, and
 * the panel toggle uses it to learn whether the shared events dialog still belongs to the reward
 * window. Room checks read the local pockets, so a refused request never leaves the client.
 */
#include "ui/events/event_panel_buttons.h"

#include <memory>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gui/daily_mission_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "resources/text_codec.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRewardPanelContent = 700100;
constexpr size_t kWishTitleBytes = 64;
constexpr size_t kWishTextBytes = 800;
// The unit limits cut the typed UTF-16 text before encoding, while the byte sizes above are the
// widths of the message fields, so the two pairs count different things.
constexpr size_t kWishTitleUnits = 63;
constexpr size_t kWishTextUnits = 800;

// A free cell among the pocket's usable cells; box 110021 when it is full.
bool EventPocketHasRoom(int32_t pocket) {
  if (FindFreeSlotInPocket(pocket) >= 0) return true;
  ShowTextBox(110021);
  return false;
}

// An empty record anywhere among pocket 3's 72, usable cell or not.
bool GuidePocketHasEmptyRecord() {
  // Without an inventory state there is nothing to check, so the choice is sent.
  if (g_pMyInfoState == nullptr) return true;
  for (int32_t cell = 0; cell < kPocketSlots; ++cell)
    if (const ItemData* item = g_pMyInfoState->ItemAt(3, cell);
        item == nullptr || item->itemId == 0)
      return true;
  return false;
}

void SendGuidePocketChoice(uint32_t choice) {
  if (!GuidePocketHasEmptyRecord()) {
    ShowTextBox(110021);
    return;
  }
  auto m = NewUnnumberedFieldMessage<FieldMsg473>();
  m.SetChoice(choice);
  GetFieldServer().SendPacket(m.data(), FieldMsg473::kSize);
}

// The wish texts go to the server inside quotes of its own: the three marks become underscores.
std::u16string ReadWishText(CGUIDialog& d, uint32_t id, size_t units) {
  // A missing edit box reads as empty text, which the sender then refuses like an empty entry.
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
  if (edit == nullptr) return {};
  std::u16string text = edit->buffer.text.substr(0, units);
  for (char16_t& c : text)
    if (c == u'\'' || c == u'"' || c == u'\\') c = u'_';
  return text;
}

}  // namespace

EventPanelState& GetEventPanelState() {
  static EventPanelState state;
  return state;
}

void OnGuidePocketOk1() {
  SendGuidePocketChoice(1);
}

void OnGuidePocketOk2() {
  SendGuidePocketChoice(2);
}

void OnEventListOk() {
  CGUIDialog& d = EventsDialog();
  // The marked row is read first, while the dialog still has its list; the controls are removed
  // before the message is built.
  const int32_t row = FirstMarkedListRow(d, kEventList, 5);
  if (d.visible != 0) {
    CGUIDialog::ClearFocus();
    d.SetVisible(0);
    d.RemoveNonFixedControls();
  }
  auto m = NewUnnumberedFieldMessage<FieldMsg605>();
  // With no row marked, -1 travels as 0xFFFFFFFF.
  m.SetRow(static_cast<uint32_t>(row));
  GetFieldServer().SendPacket(m.data(), FieldMsg605::kSize);
}

void OnEncyclopediaToggleConfirm() {
  if (g_pMyStage == nullptr) return;
  MyStageWindowsData& windows = g_pMyStage->WindowsData();
  if (windows.EncyclopediaOpen == 0) {
    windows.Encyclopedia.reset();
    return;
  }
  // An encyclopedia that already exists stays as it is, so confirming twice does not open its page
  // again.
  if (windows.Encyclopedia) return;
  auto encyclopedia = std::make_unique<CEncyclopedia>();
  // The page opens before the stage takes ownership, so WindowsData still holds null during this
  // call.
  encyclopedia->OpenPage();
  windows.Encyclopedia = std::move(encyclopedia);
}

void OnEventBagRewardButton() {
  // Both pockets are asked, so a full one always shows its box.
  const bool third = EventPocketHasRoom(3);
  const bool first = EventPocketHasRoom(1);
  if (!third || !first) return;
  auto m = NewUnnumberedFieldMessage<12>(363);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnEventPanelToggle(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
  CGUIDialog::ClearFocus();
  EventsDialog().RemoveAllControls();
  DailyMissionPort& reward = GetDailyMissionPort();
  EventPanelState& s = GetEventPanelState();
  bool open = reward.RewardDlgOpen();
  // If another feature filled the shared dialog last, the port's open flag says nothing about what
  // it shows now. With the flag set but other content recorded, open becomes false and the click
  // opens the reward window instead of closing it.
  if (s.SharedPanelContent != kRewardPanelContent) {
    s.SharedPanelContent = kRewardPanelContent;
    open = false;
  }
  reward.SetRewardDlgOpen(!open);
  if (open)
    reward.CloseRewardDlg();
  else
    reward.OpenRewardDlg();
}

void OnWishMessageSend(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& d = *control->dialog;
  // Both texts are read before either check, and the title is checked first, so two empty fields
  // show only box 1010169. A refusal returns before anything is cleared, which keeps the typed
  // text and the wish item.
  const std::u16string title = ReadWishText(d, kWishEventTitleEdit, kWishTitleUnits);
  const std::u16string text = ReadWishText(d, kWishEventTextEdit, kWishTextUnits);
  if (title.empty()) {
    ShowTextBox(1010169);
    return;
  }
  if (text.empty()) {
    ShowTextBox(1140078);
    return;
  }
  EventPanelState& s = GetEventPanelState();
  auto m = NewFieldMessage<FieldMsg220>();
  m.SetPocket(static_cast<uint8_t>(s.PendingItemPocket & 0xFF));
  m.SetCell(static_cast<uint8_t>(static_cast<uint32_t>(s.WishItemCell) & 0xFF));
  // The title fills bytes 14 to 77 and the text starts right behind it, since 14 + 64 = 78;
  // changing one width moves the other offset.
  PutCodePageField(m.data() + 14, kWishTitleBytes, TextCodePage(), title);
  PutCodePageField(m.data() + 78, kWishTextBytes, TextCodePage(), text);
  GetFieldServer().SendMsg220(m.data());
  for (uint32_t id : {24205u, 24204u})
    if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
  // Only the cell is forgotten after a send; the pocket keeps its old value until it is set again.
  s.WishItemCell = -1;
  if (CGUIDialog* wish = FindDialog(kWishEventDialogId))
    wish->SetVisible(wish->visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
}

}  // namespace vaelmoor
